// SPDX-License-Identifier: GPL-2.0-or-later
// The program's numbers that the page's scripts and its tests need, set on
// the module as Module.constants when the program starts, so that each is
// written down once, here:
//   speaker: sampleRate (the page's audio plays the stream at it),
//            minChangeGapMs, maxSlewMs, smallestBlockMs, queueAheadMs and
//            pumpEveryMs (the tests' measure of a tone's length);
//   picture: width, height, borderWidth, borderHeight, cellHeight and
//            activeWidth (the tests' reading of the canvas).
#pragma once

namespace platform::browser {

void TellPageConstants();

}  // namespace platform::browser
