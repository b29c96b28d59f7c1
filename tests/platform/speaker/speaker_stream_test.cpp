// SPDX-License-Identifier: GPL-2.0-or-later
// The stream as a device plays it: tone changes made at program times, heard
// at the matching places in the audio, with the device asking for buffers on
// its own, slightly irregular, schedule.
#include "platform/speaker/speaker_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/speaker/audio_probe.h"

namespace platform::sound {
namespace {

using namespace probe;

constexpr nanoseconds kBufferTime = nanoseconds(1'000'000'000LL * kDeviceBufferFrames / kSampleRate);
constexpr nanoseconds kProgramStart = 5s;  // any point on the program's clock
constexpr double kQuiet = 0.005;           // 2% of a tone's level

struct Call {
  nanoseconds at;  // since kProgramStart
  int hz;
};

// When the device asks for buffer k, on the program's clock (from kProgramStart).
using AskTimes = std::function<nanoseconds(int k)>;

struct Device {
  const char* name;
  AskTimes asks;
};
const Device kSteady{"steady", [](int k) { return k * kBufferTime; }};
const Device kJittery{"jittery", [](int k) {
                        constexpr nanoseconds kJitter[] = {0ms, 3ms, -2ms, 5ms, -4ms,
                                                           1ms, 4ms, -3ms, 2ms, -1ms};
                        return k * kBufferTime + kJitter[k % std::size(kJitter)];
                      }};
// Stops asking after 100 ms and resumes at 400 ms, as after a stalled device.
const Device kStalling{"stalling", [](int k) {
                         return k < 10 ? k * kBufferTime : 400ms + (k - 10) * kBufferTime;
                       }};

struct Played {
  std::vector<float> audio;
  int sleeps = 0;
};

// Runs the program's calls and the device's buffer requests in time order
// and returns what the device played. A device that `sleeps` does as the
// speaker's: once the stream rests it plays silence without asking, until the
// program's next change.
Played PlayOn(const std::vector<Call>& calls, nanoseconds length, const Device& device, bool sleeps) {
  SpeakerStream stream;
  Played played;
  bool asleep = false;
  std::size_t next_call = 0;
  for (int k = 0; device.asks(k) < length; ++k) {
    const nanoseconds asked = kProgramStart + device.asks(k);
    for (; next_call < calls.size() && kProgramStart + calls[next_call].at <= asked; ++next_call) {
      stream.Tone(calls[next_call].hz, kProgramStart + calls[next_call].at);
      asleep = false;
    }
    played.audio.resize(played.audio.size() + kDeviceBufferFrames);
    if (asleep) continue;
    stream.Fill(std::span(played.audio).last(kDeviceBufferFrames), asked);
    if (sleeps && stream.Resting()) {
      stream.Sleep();
      asleep = true;
      ++played.sleeps;
    }
  }
  return played;
}

std::vector<float> Play(const std::vector<Call>& calls, nanoseconds length, const Device& device) {
  return PlayOn(calls, length, device, false).audio;
}

std::vector<Call> RejectedKeySweep(nanoseconds at) {
  std::vector<Call> calls;
  for (int i = 500; i >= 10; --i) calls.push_back({at, 2 * i});
  calls.push_back({at, 0});
  return calls;
}

// From the sweep's first sound to its last edge, and its edges per 30 ms at
// the start and at the end.
struct SweepHeard {
  double ms;
  std::size_t early_edges;
  std::size_t late_edges;
};
SweepHeard HearSweep(std::span<const float> audio) {
  const auto span = AudibleSpan(audio, kQuiet);
  const std::vector<std::size_t> edges = Edges(audio, 0.05);
  if (!span || edges.empty()) return {0.0, 0, 0};
  const double last_edge_ms = Ms(edges.back());
  auto edges_between = [&](double from_ms, double to_ms) {
    return static_cast<std::size_t>(std::count_if(edges.begin(), edges.end(), [&](std::size_t e) {
      return Ms(e) >= from_ms && Ms(e) < to_ms;
    }));
  };
  return {last_edge_ms - span->from_ms, edges_between(span->from_ms, span->from_ms + 30),
          edges_between(last_edge_ms - 30, last_edge_ms + 1)};
}

TEST(SpeakerStreamTest, TheRejectedKeySweepPlaysAsAFallingBuzzOfAboutATenthOfASecond) {
  const struct {
    const Device& device;
    nanoseconds made;
  } cases[] = {
      {kSteady, 200ms},
      {kJittery, 200ms},
      // Made while the device is stalled, and overdue when it resumes: still
      // heard one change after the other.
      {kStalling, 330ms},
  };
  for (const auto& [device, made] : cases) {
    SCOPED_TRACE(device.name);
    const std::vector<float> audio = Play(RejectedKeySweep(made), 800ms, device);
    const SweepHeard heard = HearSweep(audio);
    EXPECT_GE(heard.ms, 100.0);
    EXPECT_LE(heard.ms, 150.0);
    EXPECT_GT(heard.early_edges, 3 * heard.late_edges) << "the pitch falls";
    EXPECT_GT(heard.late_edges, 0u);
  }
}

TEST(SpeakerStreamTest, TonesAndPausesKeepTheLengthsTheProgramGaveThem) {
  // Two clicks of 40 ms, 100 ms apart, then the right-answer rise 200 ms later.
  std::vector<Call> calls = {{0ms, 350}, {40ms, 0}, {100ms, 350}, {140ms, 0}};
  nanoseconds now = 340ms;
  for (int k = 5; k <= 15; ++k) {
    calls.push_back({now, k * k * k / 3});
    now += std::chrono::milliseconds(k);
  }
  calls.push_back({now, 0});
  for (auto& call : calls) call.at += 100ms;

  for (const Device& device : {kSteady, kJittery}) {
    SCOPED_TRACE(device.name);
    const std::vector<float> audio = Play(calls, 800ms, device);
    const std::vector<Span> bursts = Bursts(audio, kQuiet, 20);
    ASSERT_EQ(bursts.size(), 3u);
    // Each burst sounds for its length plus the fade at its end.
    constexpr double kSlack = kFadeMs + 1.0;
    EXPECT_NEAR(bursts[1].from_ms - bursts[0].from_ms, 100.0, 1.0);
    EXPECT_NEAR(bursts[2].from_ms - bursts[0].from_ms, 340.0, 1.0);
    for (const auto& [burst, length] : {std::pair{bursts[0], 40.0}, {bursts[1], 40.0}, {bursts[2], 110.0}}) {
      EXPECT_GE(burst.to_ms - burst.from_ms, length - 1.0);
      EXPECT_LE(burst.to_ms - burst.from_ms, length + kSlack);
    }
  }
}

TEST(SpeakerStreamTest, AChangeMadeJustAfterABurstWaitsForItToPlay) {
  // The continue key's click right after a rejected key: it follows the sweep.
  std::vector<Call> calls = RejectedKeySweep(100ms);
  calls.push_back({110ms, 350});
  calls.push_back({150ms, 0});
  const std::vector<float> audio = Play(calls, 500ms, kSteady);
  const auto sound = AudibleSpan(audio, kQuiet);
  ASSERT_TRUE(sound.has_value());
  // The sweep's 122.75 ms, then the whole 40 ms click: pushed back, not cut.
  EXPECT_GE(sound->to_ms - sound->from_ms, 122.75 + 40.0 - 1.0);
  EXPECT_LE(sound->to_ms - sound->from_ms, 122.75 + 40.0 + kFadeMs + 1.0);
  // The click's 350 Hz, heard at its end.
  const auto pitch = PitchHz(Slice(audio, sound->to_ms - 30, sound->to_ms - kFadeMs), 0.02);
  ASSERT_TRUE(pitch.has_value());
  EXPECT_NEAR(*pitch, 350.0, 5.0);
}

TEST(SpeakerStreamTest, IsPlayedOutOnlyOnceTheLastChangeHasFadedAway) {
  struct Case {
    const char* name;
    std::vector<Call> calls;
    bool played_out_at_400ms;
  };
  const Case cases[] = {
      {"nothing ever played", {}, true},
      {"a click, long over", {{100ms, 350}, {140ms, 0}}, true},
      {"a click, just stopped", {{300ms, 350}, {390ms, 0}}, false},
      {"a sweep still playing", RejectedKeySweep(300ms), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpeakerStream stream;
    for (const Call& call : c.calls) stream.Tone(call.hz, kProgramStart + call.at);
    std::vector<float> buffer(kDeviceBufferFrames);
    for (int k = 0; k * kBufferTime <= 400ms; ++k) stream.Fill(buffer, kProgramStart + k * kBufferTime);
    EXPECT_EQ(stream.PlayedOut(), c.played_out_at_400ms);
    // The device plays on: every case ends played out.
    for (int k = 0; k * kBufferTime <= 200ms; ++k) stream.Fill(buffer, kProgramStart + 400ms + k * kBufferTime);
    EXPECT_TRUE(stream.PlayedOut());
  }
}

TEST(SpeakerStreamTest, RestsOnlyOnceItsSoundHasSettledToExactSilence) {
  SpeakerStream stream;
  std::vector<float> buffer(kDeviceBufferFrames);
  nanoseconds now = kProgramStart;
  auto fill = [&] {
    stream.Fill(buffer, now);
    now += kBufferTime;
  };
  EXPECT_TRUE(stream.Resting()) << "nothing played yet";
  stream.Tone(1000, now);
  for (int k = 0; k * kBufferTime < 1s; ++k) {
    fill();
    ASSERT_FALSE(stream.Resting()) << "a tone sounds";
  }
  stream.Tone(0, now);
  const nanoseconds stopped = now;
  while (!stream.Resting() && now - stopped < 1s) fill();
  ASSERT_TRUE(stream.Resting());
  // Soon enough to sleep through the pauses between a game's sounds.
  EXPECT_LE(now - stopped, 300ms);
  // What a paused device plays in its place, silence, is what it would have got.
  for (int k = 0; k < 20; ++k) {
    fill();
    ASSERT_EQ(Peak(buffer), 0.0) << "buffer " << k << " after resting";
  }
  stream.Tone(500, now + 100ms);
  EXPECT_FALSE(stream.Resting()) << "a change waits";
}

TEST(SpeakerStreamTest, AToneMadeWhileTheDeviceSleepsPlaysWholeInItsPlace) {
  struct Case {
    const Device& device;
    nanoseconds gap;         // from one click's start to the next's
    double place_tolerance;  // ms: a wake anchors on the device's next buffer, jitter and all
  };
  const Case cases[] = {
      {kSteady, 350ms, 1.0},   // asleep for less than kResyncAfter
      {kSteady, 1500ms, 1.0},  // and for longer
      {kJittery, 350ms, 10.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.device.name << ", " << c.gap.count() / 1'000'000 << " ms");
    const std::vector<Call> calls = {{100ms, 350}, {140ms, 0}, {100ms + c.gap, 1000}, {160ms + c.gap, 0}};
    const Played played = PlayOn(calls, c.gap + 600ms, c.device, true);
    EXPECT_EQ(played.sleeps, 3) << "before, between and after the clicks";
    const std::vector<Span> bursts = Bursts(played.audio, kQuiet, 20);
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_NEAR(bursts[1].from_ms - bursts[0].from_ms, c.gap / 1.0ms, c.place_tolerance);
    for (const auto& [burst, length] : {std::pair{bursts[0], 40.0}, {bursts[1], 60.0}}) {
      EXPECT_GE(burst.to_ms - burst.from_ms, length - 1.0);
      EXPECT_LE(burst.to_ms - burst.from_ms, length + kFadeMs + 1.0);
    }
  }
}

TEST(SpeakerStreamTest, TellsItsObserverEachChangeAndTheSampleItLandsOn) {
  // Two clicks, then the sweep: every change, in order, on its sample.
  std::vector<Call> calls = {{100ms, 350}, {140ms, 0}, {250ms, 1000}, {310ms, 0}};
  const std::vector<Call> sweep = RejectedKeySweep(400ms);
  calls.insert(calls.end(), sweep.begin(), sweep.end());

  SpeakerStream stream;
  struct Change {
    int hz;
    std::int64_t sample;
  };
  std::vector<Change> changes;
  stream.ObserveChanges([&changes](int hz, std::int64_t sample) { changes.push_back({hz, sample}); });
  std::vector<float> audio;
  std::size_t next_call = 0;
  for (int k = 0; k * kBufferTime < 800ms; ++k) {
    const nanoseconds asked = kProgramStart + k * kBufferTime;
    for (; next_call < calls.size() && kProgramStart + calls[next_call].at <= asked; ++next_call) {
      stream.Tone(calls[next_call].hz, kProgramStart + calls[next_call].at);
    }
    audio.resize(audio.size() + kDeviceBufferFrames);
    stream.Fill(std::span(audio).last(kDeviceBufferFrames), asked);
    ASSERT_EQ(stream.Filled(), static_cast<std::int64_t>(audio.size()));
  }

  ASSERT_EQ(changes.size(), calls.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    ASSERT_EQ(changes[i].hz, calls[i].hz) << "change " << i;
    // The program's times, except that the sweep is spread kMinChangeGap apart.
    const nanoseconds played = i < 4 ? calls[i].at : sweep.front().at + static_cast<int>(i - 4) * kMinChangeGap;
    ASSERT_NEAR(static_cast<double>(changes[i].sample - changes[0].sample),
                (played - calls[0].at) / 1.0s * kSampleRate, 1.0)
        << "change " << i;
  }
  // Where the audio itself starts and stops.
  const std::vector<Span> bursts = Bursts(audio, kQuiet, 20);
  ASSERT_EQ(bursts.size(), 3u);
  EXPECT_NEAR(Ms(static_cast<std::size_t>(changes[0].sample)), bursts[0].from_ms, 0.5);
  EXPECT_NEAR(Ms(static_cast<std::size_t>(changes[2].sample)), bursts[1].from_ms, 0.5);
  EXPECT_NEAR(Ms(static_cast<std::size_t>(changes[3].sample)), bursts[1].to_ms - kFadeMs, 0.5);
}

TEST(SpeakerStreamTest, FinishingFadesOutAToneLeftSounding) {
  SpeakerStream stream;
  std::vector<float> audio;
  stream.Tone(400, kProgramStart);
  bool finished = false;
  for (int k = 0; k * kBufferTime <= 300ms; ++k) {
    if (!finished && k * kBufferTime >= 100ms) {
      stream.Finish(kProgramStart + 100ms);
      finished = true;
    }
    audio.resize(audio.size() + kDeviceBufferFrames);
    stream.Fill(std::span(audio).last(kDeviceBufferFrames), kProgramStart + k * kBufferTime);
  }
  EXPECT_TRUE(stream.PlayedOut());
  const auto sound = AudibleSpan(audio, kQuiet);
  ASSERT_TRUE(sound.has_value());
  EXPECT_NEAR(sound->to_ms - sound->from_ms, 100.0, kFadeMs + 1.0);
}

}  // namespace
}  // namespace platform::sound
