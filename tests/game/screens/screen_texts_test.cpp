// SPDX-License-Identifier: GPL-2.0-or-later
// Every text of the notice, the results and the catalogue fits where it is
// written: nothing runs past its row's last usable column or into the next text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/catalogue_text.h"
#include "game/screens/end_of_game_text.h"
#include "game/screens/ordering_notice_text.h"

namespace lexibravo {
namespace {

struct Placement {
  const char* what;
  std::string_view text;
  int column;       // first screen column
  int last_column;  // the last one it may use
};

// In the notice a line followed by a line break must end by column 78: a line
// that reaches 79 wraps first and the break leaves a blank row. The signature
// stands on the window's last row, where column 79 would scroll the notice.
const std::vector<Placement> kPlacements = {
    {"ownership", notice_text::kOwnership, 28, 79},
    {"request at start", notice_text::kRequestAtStart, 2, 78},
    {"request at end", notice_text::kRequestAtEnd, 2, 78},
    {"volumes 1", notice_text::kVolumes[0], 2, 78},
    {"volumes 2", notice_text::kVolumes[1], 2, 78},
    {"volumes 3", notice_text::kVolumes[2], 2, 78},
    {"ordering 1", notice_text::kOrdering[0], 2, 78},
    {"ordering 2", notice_text::kOrdering[1], 2, 78},
    {"ordering 3", notice_text::kOrdering[2], 2, 78},
    {"ordering 4", notice_text::kOrdering[3], 2, 78},
    {"special offer", notice_text::kSpecialOffer, 17, 78},
    {"first address line", notice_text::kAddress[0], 38, 65},   // the closing word is at 67
    {"second address line", notice_text::kAddress[1], 38, 65},  // the signature is at 67
    {"phone number", notice_text::kPhoneNumber, 11, 36},        // the address is at 38
    {"closing word", notice_text::kClosing, 67, 79},
    {"signature", notice_text::kSignature, 67, 78},
    {"dictionary credit", results_text::kCredits[0].text, 14, 79},
    {"college thesaurus credit", results_text::kCredits[1].text, 19, 79},
    {"word processor credit", results_text::kCredits[2].text, 3, 79},
    {"ordering information 1", results_text::kOrderingLines[0].text, 11, 79},
    {"ordering information 2", results_text::kOrderingLines[1].text, 15, 79},
    {"catalogue header", catalogue_text::kHeader, 1, 73},
    {"catalogue greeting", catalogue_text::kGreeting, 1, 73},
    {"catalogue signature", catalogue_text::kSignature, 1, 73},
};

TEST(ScreenTexts, EveryTextFitsItsPlace) {
  for (const Placement& p : kPlacements) {
    EXPECT_FALSE(p.text.empty()) << p.what;
    const int end = p.column + static_cast<int>(p.text.size()) - 1;
    EXPECT_LE(end, p.last_column) << p.what << ": \"" << p.text << '"';
  }
}

// Each entry: "* TITLE - blurb", continuation lines indented by five blanks,
// the last ending with two blanks and a price in parentheses; 73 columns at most.
TEST(ScreenTexts, CatalogueEntriesKeepTheirShape) {
  const int continuation_lines[] = {2, 2, 1, 1};
  for (std::size_t i = 0; i < catalogue_text::kEntries.size(); ++i) {
    const auto& entry = catalogue_text::kEntries[i];
    const std::string_view title = entry.title_line;
    ASSERT_EQ(title.substr(0, 2), "* ") << i;
    const std::size_t dash = title.find(" - ");
    ASSERT_NE(dash, std::string_view::npos) << i;
    for (char c : title.substr(2, dash - 2)) EXPECT_FALSE(c >= 'a' && c <= 'z') << "title in capitals: " << title;
    EXPECT_LE(title.size(), 73u) << title;

    std::vector<std::string_view> lines;
    for (std::string_view line : entry.continuation) {
      if (!line.empty()) lines.push_back(line);
    }
    ASSERT_EQ(static_cast<int>(lines.size()), continuation_lines[i]) << i;
    for (std::string_view line : lines) {
      EXPECT_EQ(line.substr(0, 5), "     ") << line;
      EXPECT_NE(line[5], ' ') << line;
      EXPECT_LE(line.size(), 73u) << line;
    }
    const std::string_view last = lines.back();
    const std::size_t open = last.rfind("  ($");
    ASSERT_NE(open, std::string_view::npos) << last;
    EXPECT_EQ(last.back(), ')') << last;
  }
}

}  // namespace
}  // namespace lexibravo
