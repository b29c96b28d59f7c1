// SPDX-License-Identifier: GPL-2.0-or-later
// The synthesiser rendered offline: pitch, silence, clicks and aliasing.
#include "platform/speaker/square_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/speaker/audio_probe.h"

namespace platform::sound {
namespace {

using namespace probe;

// A step this small between samples is inaudible; a click (a level that
// jumps instead of ramping) is ten times larger even through the low-pass.
constexpr double kClickBound = 0.01;
// Any edge of a full-level square wave steps by more than this.
constexpr double kEdgeStep = 0.05;

class SquareSynthTest : public ::testing::Test {
 protected:
  // Renders ms more of the stream; returns where it starts in audio_.
  std::size_t Play(double ms) {
    const std::size_t start = audio_.size();
    audio_.resize(start + Frames(ms));
    synth_.Render(std::span(audio_).subspan(start));
    return start;
  }
  // Renders until the wave has just made an edge in the given direction.
  void PlayUntilEdge(bool falling) {
    for (std::size_t limit = Frames(100); limit > 0; --limit) {
      Play(1000.0 / kRate);
      const double step = audio_.back() - audio_[audio_.size() - 2];
      if (falling ? step < -kEdgeStep : step > kEdgeStep) return;
    }
    FAIL() << "no " << (falling ? "falling" : "rising") << " edge within 100 ms";
  }
  std::span<const float> From(std::size_t start, double ms) const {
    return std::span<const float>(audio_).subspan(start, Frames(ms));
  }

  SquareSynth synth_;
  std::vector<float> audio_;
};

TEST_F(SquareSynthTest, PlaysEachToneAtItsPitchAndAudiblyWithoutClipping) {
  // The click, the intro tone, the rise's ends and the sweep's start, and beyond.
  for (int hz : {41, 350, 400, 1000, 1125, 2000, 5000}) {
    SCOPED_TRACE(hz);
    synth_.SetTone(hz);
    const std::size_t start = Play(1050);
    const auto steady = From(start + Frames(50), 1000);
    const auto pitch = PitchHz(steady, 0.02);
    ASSERT_TRUE(pitch.has_value());
    EXPECT_NEAR(*pitch, hz, hz * 0.002);
    EXPECT_GT(Peak(steady), kAmplitude / 2);
    EXPECT_LT(Peak(steady), 1.0);
    audio_.clear();
  }
}

TEST_F(SquareSynthTest, StopFadesToTrueSilence) {
  for (int hz : {41, 1000, 2000}) {
    SCOPED_TRACE(hz);
    synth_.SetTone(hz);
    Play(200);
    synth_.SetTone(0);
    const std::size_t stop = Play(100);
    EXPECT_LT(Peak(From(stop + Frames(50), 50)), 1e-4);
    const std::size_t later = Play(1000);
    EXPECT_EQ(Peak(From(later + Frames(900), 100)), 0.0) << "the level must settle to zero";
    audio_.clear();
  }
}

TEST_F(SquareSynthTest, PitchesNoOneCouldHearPlayAsSilence) {
  for (int hz : {-5, 0, kHighestToneHz + 1, 1193180}) {
    SCOPED_TRACE(hz);
    synth_.SetTone(hz);
    EXPECT_EQ(Peak(From(Play(100), 100)), 0.0);
    audio_.clear();
  }
}

// Low pitches leave several milliseconds between edges, so any other jump in
// that time is the transition's own.
struct Transition {
  const char* name;
  int from_hz;  // 0: from rest
  bool after_falling_edge;
  int to_hz;
};

TEST_F(SquareSynthTest, StartStopAndPitchChangeDoNotClick) {
  const Transition transitions[] = {
      {"start", 0, false, 41},
      {"start", 0, false, 100},
      {"stop while high", 41, false, 0},
      {"stop while low", 41, true, 0},
      {"stop while high", 60, false, 0},
      {"stop while low", 60, true, 0},
      {"rise while high", 41, false, 60},
      {"rise while low", 41, true, 60},
      {"fall while high", 60, false, 41},
      {"fall while low", 60, true, 41},
  };
  for (const Transition& t : transitions) {
    SCOPED_TRACE(testing::Message() << t.name << " " << t.from_hz << " -> " << t.to_hz);
    if (t.from_hz != 0) {
      synth_.SetTone(t.from_hz);
      Play(100);
      PlayUntilEdge(t.after_falling_edge);
      Play(2);  // past the edge's own ringing
    }
    synth_.SetTone(t.to_hz);
    EXPECT_LT(LargestStep(From(Play(4), 4)), kClickBound);
    synth_.SetTone(0);
    Play(300);
    audio_.clear();
  }
}

TEST_F(SquareSynthTest, ChangingPitchEveryFewSamplesIsAsSmoothAsASteadyTone) {
  // A pitch that puts its edges at every fraction of a sample, as the sweep does.
  synth_.SetTone(1013);
  const double steady_step = LargestStep(From(Play(500), 500));
  const std::size_t sweep = audio_.size();
  for (int i = 500; i >= 10; --i) {  // the rejected-key sweep at its fastest
    synth_.SetTone(2 * i);
    Play(1000.0 * 12 / kRate);
  }
  EXPECT_LE(LargestStep(std::span<const float>(audio_).subspan(sweep)), steady_step * 1.01);
}

TEST_F(SquareSynthTest, HarmonicsAboveHalfTheSampleRateDoNotFoldBackAsAWhistle) {
  for (int hz : {1125, 3100, 4999}) {
    SCOPED_TRACE(hz);
    synth_.SetTone(hz);
    const std::size_t start = Play(1100);
    const auto steady = From(start + Frames(100), 1000);
    const double fundamental = LevelAt(steady, hz);
    // Where the odd harmonics from 33 kHz up would land, folded at 24 kHz,
    // when they are clear of the wave's true harmonics.
    int checked = 0;
    for (int n = 1; n * hz < 200000; n += 2) {
      if (n * hz < 33000) continue;
      const int folded = std::abs(n * hz - kSampleRate * ((n * hz + kSampleRate / 2) / kSampleRate));
      const int to_harmonic = std::abs(folded - hz * (folded / hz + ((folded % hz) * 2 > hz)));
      if (folded < 500 || folded > 15000 || to_harmonic < 50) continue;
      ++checked;
      EXPECT_LT(Decibels(LevelAt(steady, folded) / fundamental), -60.0)
          << "harmonic " << n << " folded to " << folded << " Hz";
    }
    EXPECT_GT(checked, 3);
    audio_.clear();
  }
}

}  // namespace
}  // namespace platform::sound
