// SPDX-License-Identifier: GPL-2.0-or-later
// Measurements on rendered audio, as an ear (or an oscilloscope) would take
// them: pitch from zero crossings, loudness, the largest jump between samples,
// and the level of one frequency.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

#include "platform/speaker/speaker_tuning.h"

namespace platform::sound::probe {

inline constexpr double kRate = kSampleRate;

inline std::size_t Frames(double ms) { return static_cast<std::size_t>(ms * kRate / 1000.0); }
inline double Ms(std::size_t frames) { return frames * 1000.0 / kRate; }

inline std::span<const float> Slice(std::span<const float> audio, double from_ms, double to_ms) {
  const std::size_t from = std::min(Frames(from_ms), audio.size());
  const std::size_t to = std::clamp(Frames(to_ms), from, audio.size());
  return audio.subspan(from, to - from);
}

// Fundamental frequency from upward zero crossings (interpolated between
// samples). Hysteresis ignores ripple near zero: a crossing counts only once
// the wave has been below -hysteresis since the last one.
inline std::optional<double> PitchHz(std::span<const float> audio, double hysteresis) {
  std::vector<double> crossings;
  bool armed = false;
  for (std::size_t i = 1; i < audio.size(); ++i) {
    if (audio[i] < -hysteresis) armed = true;
    if (armed && audio[i - 1] < 0.0f && audio[i] >= 0.0f) {
      crossings.push_back(static_cast<double>(i - 1) + audio[i - 1] / (audio[i - 1] - audio[i]));
      armed = false;
    }
  }
  if (crossings.size() < 3) return std::nullopt;
  return (crossings.size() - 1) * kRate / (crossings.back() - crossings.front());
}

inline double Peak(std::span<const float> audio) {
  double peak = 0.0;
  for (float sample : audio) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  return peak;
}

inline double LargestStep(std::span<const float> audio) {
  double step = 0.0;
  for (std::size_t i = 1; i < audio.size(); ++i) {
    step = std::max(step, static_cast<double>(std::abs(audio[i] - audio[i - 1])));
  }
  return step;
}

// Samples where the level jumps by more than `step`: the edges of a square wave.
inline std::vector<std::size_t> Edges(std::span<const float> audio, double step) {
  std::vector<std::size_t> edges;
  for (std::size_t i = 1; i < audio.size(); ++i) {
    if (std::abs(audio[i] - audio[i - 1]) > step) edges.push_back(i);
  }
  return edges;
}

// First and last sample louder than threshold, in ms, if any.
struct Span {
  double from_ms;
  double to_ms;
};
inline std::optional<Span> AudibleSpan(std::span<const float> audio, double threshold) {
  auto loud = [threshold](float s) { return std::abs(s) > threshold; };
  const auto first = std::find_if(audio.begin(), audio.end(), loud);
  if (first == audio.end()) return std::nullopt;
  const auto last = std::find_if(audio.rbegin(), audio.rend(), loud);
  return Span{Ms(static_cast<std::size_t>(first - audio.begin())),
              Ms(static_cast<std::size_t>(audio.rend() - last - 1))};
}

// Stretches of sound separated by at least gap_ms of quiet.
inline std::vector<Span> Bursts(std::span<const float> audio, double threshold, double gap_ms) {
  std::vector<Span> bursts;
  std::optional<std::size_t> last_loud;
  for (std::size_t i = 0; i < audio.size(); ++i) {
    if (std::abs(audio[i]) <= threshold) continue;
    if (!last_loud || i - *last_loud > Frames(gap_ms)) bursts.push_back({Ms(i), Ms(i)});
    bursts.back().to_ms = Ms(i);
    last_loud = i;
  }
  return bursts;
}

// Amplitude of one frequency (Hann-windowed Goertzel), for comparing levels.
inline double LevelAt(std::span<const float> audio, double hz) {
  const double w = 2.0 * std::numbers::pi * hz / kRate;
  const double coefficient = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  const double n = static_cast<double>(audio.size());
  for (std::size_t i = 0; i < audio.size(); ++i) {
    const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * i / n);
    const double s0 = audio[i] * window + coefficient * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - coefficient * s1 * s2)) / n;
}

inline double Decibels(double ratio) { return 20.0 * std::log10(ratio); }

}  // namespace platform::sound::probe
