// SPDX-License-Identifier: GPL-2.0-or-later
// The finished ordering notice as the player should see it, for the tests of
// the notice itself and of the end of the game that shows it again.
#pragma once

#include "game/screens/ordering_notice_text.h"
#include "game/screens/screen_expectation.h"

namespace lexibravo::testing {

// offer_fg: the offer line's foreground; white at the start, an accent colour at the end.
inline ScreenExpectation ExpectedNotice(bool color, bool at_start, Pair offer_fg = {15, 0}) {
  namespace text = notice_text;
  constexpr Pair kEdge{9, 0}, kFrame{4, 7}, kInside{0, 0}, kPlain{3, 7}, kAddress{14, 15};
  ScreenExpectation s(color);

  for (int column = 2; column <= 79; ++column) {
    s.Glyph(column, 1, 205, kEdge, kFrame);
    s.Glyph(column, 25, 205, kEdge, kFrame);
  }
  s.Glyph(1, 1, 213, kEdge, kFrame);
  s.Glyph(80, 1, 184, kEdge, kFrame);
  s.Glyph(1, 25, 212, kEdge, kFrame);
  s.Glyph(80, 25, 190, kEdge, kFrame);
  for (int row = 2; row <= 24; ++row) {
    s.Glyph(1, row, 179, kEdge, kFrame);
    s.Glyph(80, row, 179, kEdge, kFrame);
    s.Blank(2, 79, row, kInside);
  }
  s.Glyph(29, 1, 16, kEdge, kFrame);
  s.Text(30, 1, text::kTitle, {15, 0}, kFrame);
  s.Glyph(52, 1, 17, kEdge, kFrame);

  s.Text(26, 2, text::kProduction, {2, 9}, kInside);
  s.Text(28, 3, text::kOwnership, {2, 7}, kInside);
  s.Text(18, 5, text::kSharewareLead, {11, 7}, kInside);
  s.Text(44, 5, text::kShareware, {15, 9}, kInside);
  s.Text(53, 5, text::kSharewareTail, {11, 7}, kInside);
  s.Text(2, 6, at_start ? text::kRequestAtStart : text::kRequestAtEnd, kPlain, kInside);
  s.Text(2, 7, text::kRequestSecondLine, kPlain, kInside);
  s.Text(9, 9, text::kOfferLine, offer_fg, {1, 7});
  for (int i = 0; i < 3; ++i) s.Text(2, 11 + i, text::kVolumes[static_cast<std::size_t>(i)], kPlain, kInside);
  for (int i = 0; i < 4; ++i) s.Text(2, 15 + i, text::kOrdering[static_cast<std::size_t>(i)], kPlain, kInside);
  s.Text(2, 20, text::kSpecialOfferLabel, {15, 15}, kInside);
  s.Text(17, 20, text::kSpecialOffer, kPlain, kInside);
  s.Text(2, 22, text::kPayableTo, kPlain, kInside);
  s.Text(38, 22, text::kPayee, kAddress, kInside);
  s.Text(38, 23, text::kAddress[0], kAddress, kInside);
  s.Text(67, 23, text::kClosing, {2, 7}, kInside);
  s.Text(2, 24, text::kPhoneLabel, kPlain, kInside);
  s.Text(11, 24, text::kPhoneNumber, kAddress, kInside);
  s.Text(38, 24, text::kAddress[1], kAddress, kInside);
  s.Text(67, 24, text::kSignature, {2, 7}, kInside);

  s.Glyph(32, 25, 16, {25, 16}, kFrame);
  s.Text(33, 25, text::kPrompt, {0, 0}, kFrame);
  s.Glyph(49, 25, 17, {25, 16}, kFrame);
  return s;
}

}  // namespace lexibravo::testing
