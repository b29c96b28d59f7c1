// SPDX-License-Identifier: GPL-2.0-or-later
// The words of the shareware ordering notice, in the order they appear. The
// notice is written inside its frame, a window 78 columns wide.
#pragma once

#include <array>
#include <string_view>

namespace lexibravo::notice_text {

inline constexpr int kWindowWidth = 78;

inline constexpr std::string_view kTitle = " LEXIBRAVO - VOLUME I ";  // between the arrows on the top edge
inline constexpr std::string_view kProduction = "An Orvela Software Production";
inline constexpr std::string_view kOwnership = "(C) 1992 Orvela Software";

inline constexpr std::string_view kSharewareLead = "LEXIBRAVO - VOLUME I is a ";
inline constexpr std::string_view kShareware = "shareware";
inline constexpr std::string_view kSharewareTail = " program.";

// The request's first line asks before the game and thanks after it; the
// second fills the window's width, so writing it moves the cursor to the next row.
inline constexpr std::string_view kRequestAtStart =
    "If you enjoy playing LEXIBRAVO, please send $5.00 to register your copy.";
inline constexpr std::string_view kRequestAtEnd =
    "If you enjoyed playing LEXIBRAVO, please send $5.00 to register your copy.";
inline constexpr std::string_view kRequestSecondLine =
    "Your support keeps us writing new volumes, and keeps the shareware idea alive!";
static_assert(kRequestSecondLine.size() == kWindowWidth);

inline constexpr std::string_view kOfferLine = " THERE ARE THREE MORE VOLUMES OF LEXIBRAVO THAT YOU CAN ORDER! ";
inline constexpr int kOfferColumn = 8;  // window column

inline constexpr std::array<std::string_view, 3> kVolumes = {
    "LEXIBRAVO comes in four separate editions, VOLUME I through VOLUME IV, and",
    "every volume has 100 brand-new questions. No question is ever repeated from",
    "one volume to the next, so each one is a fresh test of your word power!",
};

inline constexpr std::array<std::string_view, 4> kOrdering = {
    "You can order any volume directly from Orvela Software. Each volume is $5.00,",
    "plus $3.00 per order for disks and postage. For example, VOLUMES II and III",
    "together come to $5.00 + $5.00 + $3.00 = $13.00. Please be sure to tell us",
    "which volume numbers you want. Orders are mailed out within two weeks.",
};

inline constexpr std::string_view kSpecialOfferLabel = "Special Offer: ";
inline constexpr std::string_view kSpecialOffer = "All four volumes for only $15.00, disks and postage included!";

// The padding puts the payee, and the address under it, at window column 37.
inline constexpr std::string_view kPayableTo = "Please make checks payable to:      ";
inline constexpr std::string_view kPayee = "Orvela Software";
inline constexpr int kAddressColumn = 37;  // window column
inline constexpr std::array<std::string_view, 2> kAddress = {
    "P.O. Box 2281",
    "Quillbrook, OR  97999",
};
inline constexpr std::string_view kPhoneLabel = "Phone #: ";
inline constexpr std::string_view kPhoneNumber = "(503) 555-0134";

// Window positions of the sign-off. The signature stands on the window's last
// row, so it must stop short of the bottom-right cell or the notice scrolls.
inline constexpr int kSignOffColumn = 66;
inline constexpr int kClosingRow = 22;
inline constexpr int kSignatureRow = 23;
inline constexpr std::string_view kClosing = "Thank you!";
inline constexpr std::string_view kSignature = "The Orvelas";

inline constexpr std::string_view kPrompt = " PRESS ANY KEY. ";  // between the arrows on the bottom edge

}  // namespace lexibravo::notice_text
