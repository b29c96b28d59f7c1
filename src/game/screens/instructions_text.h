// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the instructions screen: the title block and the rules, one
// entry a screen row. No rule line reaches column 80, so none wraps.
#pragma once

#include <array>
#include <string_view>

namespace lexibravo::instructions_text {

inline constexpr std::string_view kProduction = "Orvela Software Production's";  // (26, 2)
inline constexpr std::string_view kTitle = " LEXIBRAVO - VOLUME I ";          // (29, 4), in its red box
inline constexpr std::string_view kOwnership = "Copyright (C) 1992 Orvela Software";  // (25, 6)

// From row 8; an empty entry is a blank row.
inline constexpr std::array<std::string_view, 17> kRules = {
    "LEXIBRAVO is a word challenge that measures your knowledge of the English",
    "language. Many words do not mean what most people think they mean: PERUSE, for",
    "example, is usually taken to mean \"to skim\", when it really means \"to read",
    "carefully\". As you play, LEXIBRAVO gives you a continuous rating that changes",
    "with every question you answer.",
    "",
    "Most questions focus on a key word, which is shown in CAPITAL letters. Choose",
    "the word or phrase that best matches it. There are always four answers to",
    "choose from, so if you are not sure, make your best guess!",
    "",
    "There are 100 words in this volume. Play goes on until you have missed 10",
    "questions, but you earn a BONUS MISS for every ten questions that you answer",
    "correctly, so a good player can keep going for a long time. After a correct",
    "answer, some further information about the word may be shown, so read it",
    "before you go on: you may learn something new!",
    "",
    "Good luck and have fun...",
};

inline constexpr std::string_view kPrompt = "< Press any key. >";  // (32, 25)

}  // namespace lexibravo::instructions_text
