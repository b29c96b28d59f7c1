// SPDX-License-Identifier: GPL-2.0-or-later
// The speaker in numbers: the output stream, the pace of tone changes and the
// character of the small cone the synthesiser imitates.
#pragma once

#include <chrono>

namespace platform::sound {

using std::chrono::nanoseconds;
using namespace std::chrono_literals;

// Output stream.
inline constexpr int kSampleRate = 48000;
inline constexpr int kDeviceBufferFrames = 512;  // about 11 ms per callback

// Timeline of tone changes. A change cost the original machine about a
// quarter of a millisecond of port writes, so a loop of changes with no pause
// still took time and sounded as a sweep.
inline constexpr nanoseconds kMinChangeGap = 250us;
// A program that changes the tone faster than that for this long stops adding
// to the queue: its newest change replaces the last one waiting.
inline constexpr nanoseconds kMaxBacklog = 1s;

// Synthesiser.
inline constexpr double kAmplitude = 0.25;      // of full scale, per half-wave
inline constexpr double kFadeMs = 3.0;          // tone start and stop ramp
inline constexpr double kHighPassHz = 30.0;     // DC and rumble
inline constexpr double kLowPassHz = 6000.0;    // a small cone's treble
inline constexpr int kHighestToneHz = 20000;    // above: inaudible, played as silence

// Band-limited step: a windowed sinc of kStepTaps samples, tabulated at
// kStepPhases fractional positions.
inline constexpr int kStepTaps = 32;
inline constexpr int kStepPhases = 64;
inline constexpr double kStepCutoffHz = 20000.0;

// Mapping the program's clock onto the stream.
inline constexpr nanoseconds kPlaybackDelay = 25ms;   // covers callback jitter
inline constexpr nanoseconds kMaxSlewPerBuffer = 250us;
inline constexpr nanoseconds kResyncAfter = 200ms;    // the device stalled
inline constexpr nanoseconds kMaxLateness = 50ms;

// Closing: the last changes, and the fade after them, are heard first, for
// at most kDrainLimit, so the program's last sound is never cut to a click.
inline constexpr nanoseconds kFadeTail = 10ms;  // after the last change
inline constexpr nanoseconds kDrainLimit = 300ms;

}  // namespace platform::sound
