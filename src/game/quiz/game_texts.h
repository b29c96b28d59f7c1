// SPDX-License-Identifier: GPL-2.0-or-later
// The fixed texts of the game screen and the answer prompt.
#pragma once

#include <array>
#include <string_view>

namespace lexibravo::text {

inline constexpr std::string_view kGameHeader = " LEXIBRAVO - VOLUME I ";
inline constexpr std::string_view kAnswerPrompt = "Which answer do you choose:";
inline constexpr std::string_view kQuitQuestion = "Are you sure you want to quit (Y/N)? ";
inline constexpr std::string_view kRightStart = " You got it right";
inline constexpr std::string_view kBonusEarned = "...and also earned a BONUS MISS";
inline constexpr std::string_view kWrongStart = " Wrong, you lost a BONUS MISS";
inline constexpr std::string_view kGameLost = " ... and you lost the game";
inline constexpr std::string_view kMessageEnd = "! ";
inline constexpr std::string_view kContinuePrompt = "< Press any key to continue. >";

struct StatusLabel {
  int column;
  std::string_view text;
};
inline constexpr std::array<StatusLabel, 4> kStatusLabels = {{
    {2, "Question:"}, {16, "Correct:"}, {29, "Misses Left:"}, {46, "Status:"}}};

// The key legend, written piece by piece; keys stand out from the words.
struct LegendPiece {
  bool key;
  std::string_view text;
};
inline constexpr std::array<LegendPiece, 11> kLegend = {{
    {false, "Press "}, {true, "1"}, {false, ", "}, {true, "2"}, {false, ", "}, {true, "3 "},
    {false, "or "}, {true, "4"}, {false, " to pick your answer.   Hit "}, {true, "Q "}, {false, "to quit."}}};

// Rating bands by the rounded percentage of right answers; all 26 wide so a
// shorter text covers a longer one.
struct RatingBand {
  int low, high;
  std::string_view text;
};
inline constexpr std::array<RatingBand, 9> kRatingBands = {{
    {0, 9, "Word Wimp                 "},
    {10, 19, "3rd Grade Reading Level!  "},
    {20, 29, "6th Grade Reading Level!  "},
    {30, 39, "9th Grade Reading Level   "},
    {40, 49, "High School Graduate Level"},
    {50, 59, "AAA--Above Average America"},
    {60, 69, "College Graduate Level    "},
    {70, 79, "The Dictionary Dude!      "},
    {80, 89, "Professor of Wordology!   "},
}};
inline constexpr std::string_view kTopRating = "LEXIBRAVO!                ";
inline constexpr std::string_view kTopRatingLate = "LEXIBRAVO OF THE GALAXY!  ";

}  // namespace lexibravo::text
