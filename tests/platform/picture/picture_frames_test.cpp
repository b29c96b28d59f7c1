// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/picture/picture_frames.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::picture {
namespace {

using std::chrono::milliseconds;

// Sets the cursor shape word to 0x2000, which is start 0x20 and end 0. The cursor tests treat this
// shape as hidden, so nothing blinks.
void HideCursor(TextScreen& screen) { screen.VideoServiceCall({0x0100, 0, 0x2000}); }

TEST(PictureFramesTest, DrawsAFrameOnlyWhenTheScreenChangedAndTheFrameIsDue) {
  PictureFrames frames(Phosphor::kWhite);
  TextScreen screen;
  HideCursor(screen);
  const auto start = frames.Epoch();
  // Advance reports whether a new frame was drawn at the given time. With nothing offered to the
  // pacer, there is nothing to draw.
  EXPECT_FALSE(frames.Advance(start)) << "nothing offered yet";

  frames.Pacer().Offer(screen);
  ASSERT_TRUE(frames.Advance(start));
  EXPECT_TRUE(frames.Changed());
  // The screen has no cursor and no blinking text, so later times bring no frame.
  EXPECT_FALSE(frames.Advance(start + milliseconds(100))) << "nothing changed, nothing blinks";
  const auto far = start + milliseconds(100'000);
  // Wake returns the given limit when nothing is scheduled before it.
  EXPECT_EQ(frames.Wake(far), far) << "a still screen has no reason to wake";

  screen.WriteText("A");
  frames.Pacer().Offer(screen);
  // A change offered 1 ms after the last frame waits for the next frame slot; 200 ms later it is
  // drawn.
  EXPECT_FALSE(frames.Advance(start + milliseconds(1))) << "within the frame interval";
  ASSERT_TRUE(frames.Advance(start + milliseconds(200)));
  EXPECT_TRUE(frames.Changed());
}

TEST(PictureFramesTest, WakesForTheCursorsBlinkAndDrawsItsOtherPhase) {
  PictureFrames frames(Phosphor::kWhite);
  TextScreen screen;  // the cursor shows, and blinks
  frames.Pacer().Offer(screen);
  const auto start = frames.Epoch();
  ASSERT_TRUE(frames.Advance(start));
  const std::vector<Pixel> before(frames.Picture().Pixels().begin(), frames.Picture().Pixels().end());

  // With the cursor blinking, Wake returns the moment of the next blink change, well within a
  // second, and Advance draws nothing before that moment.
  const auto blink = frames.Wake(start + milliseconds(100'000));
  EXPECT_LT(blink, start + milliseconds(1000));
  EXPECT_FALSE(frames.Advance(blink - milliseconds(1)));
  ASSERT_TRUE(frames.Advance(blink));
  EXPECT_TRUE(frames.Changed());
  // The pixels at the blink moment differ from the first frame, which shows the cursor's other
  // phase was drawn.
  EXPECT_NE(std::vector<Pixel>(frames.Picture().Pixels().begin(), frames.Picture().Pixels().end()), before);
}

TEST(PictureFramesTest, AStillPictureShowsEverythingThatBlinks) {
  PictureFrames frames(Phosphor::kWhite);
  TextScreen screen;
  screen.SetTextColor(16 + 14);  // blinking yellow
  screen.WriteText("Blink");
  // DrawStill renders with every blink phase on, so blinking text stays visible in a still
  // picture.
  frames.DrawStill(screen);
  const std::vector<Pixel> shown(frames.Picture().Pixels().begin(), frames.Picture().Pixels().end());
  EXPECT_EQ(shown, RenderPicture(screen, {true, true}));
  EXPECT_NE(shown, RenderPicture(screen, {false, false}));
}

// Asked for less motion, blinking text and the cursor stand on: no wake for
// the blinking, and no frame changes until the screen does.
TEST(PictureFramesTest, SteadyFramesShowWhatBlinksOnAndNeverWakeForIt) {
  // The second argument asks for steady frames, in which blinking text and the cursor are drawn as
  // in their on phase.
  PictureFrames frames(Phosphor::kWhite, true);
  TextScreen screen;  // the cursor shows
  screen.SetTextColor(16 + 14);
  screen.WriteText("Blink");
  frames.Pacer().Offer(screen);
  const auto start = frames.Epoch();
  ASSERT_TRUE(frames.Advance(start));
  const std::vector<Pixel> shown(frames.Picture().Pixels().begin(), frames.Picture().Pixels().end());
  EXPECT_EQ(shown, RenderPicture(screen, {true, true}));
  const auto far = start + milliseconds(100'000);
  EXPECT_EQ(frames.Wake(far), far);
  // Every 50 ms for two seconds, any frame that is drawn must report no change, since the screen
  // itself never changes.
  for (int ms = 50; ms <= 2000; ms += 50) {
    if (frames.Advance(start + milliseconds(ms))) EXPECT_FALSE(frames.Changed()) << ms;
  }
}

}  // namespace
}  // namespace platform::picture
