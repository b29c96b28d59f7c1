// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the results screen and where each line stands on the screen.
#pragma once

#include <array>
#include <string_view>

namespace lexibravo::results_text {

struct PlacedLine {
  int column;
  int row;
  std::string_view text;
};

inline constexpr PlacedLine kFinishedBanner = {16, 5, " Congratulations, you have completed LEXIBRAVO! "};
inline constexpr PlacedLine kUnfinishedBanner = {21, 5, " You have not yet finished LEXIBRAVO! "};

// The score line is "You scored <n> points,", centred on column 40.
inline constexpr std::string_view kScoreLead = "You scored ";
inline constexpr std::string_view kScoreTail = " points,";
inline constexpr std::string_view kExplanation = "which is a total of questions correct, plus unused Misses.";
inline constexpr int kScoreRow = 7;
inline constexpr int kExplanationRow = 8;
inline constexpr int kCentreColumn = 40;

inline constexpr PlacedLine kReferencesHeading = {35, 11, "References:"};

// A desk dictionary, a college thesaurus and a word processor's thesaurus.
inline constexpr std::array<PlacedLine, 3> kCredits = {{
    {14, 13, "The Hearthside Desk Dictionary, Quillmoor House Press"},
    {19, 15, "The College Thesaurus, Bramblecote Books"},
    {3, 17, "The thesaurus of the QUILLOTYPE PLUS word processor, Marrowfen Data Systems"},
}};

inline constexpr std::array<PlacedLine, 2> kOrderingLines = {{
    {11, 19, "LEXIBRAVO VOLUMES II, III and IV are waiting for you, each"},
    {15, 20, "with 100 new questions. See the next screen to order!"},
}};

inline constexpr PlacedLine kPrompt = {26, 22, "< Press any key to end game. >"};

}  // namespace lexibravo::results_text
