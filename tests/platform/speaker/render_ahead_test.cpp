// SPDX-License-Identifier: GPL-2.0-or-later
// The stream rendered ahead into a player's queue, as the browser page plays
// it: the program pumps on its own clock, waking when the speaker asks (or
// later), and a player on its own clock plays the queue a quantum at a time.
#include "platform/speaker/render_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/speaker/audio_probe.h"

namespace platform::sound {
namespace {

using namespace probe;

constexpr nanoseconds kProgramStart = 7s;  // any point on the program's clock
constexpr double kQuiet = 0.005;           // 2% of a tone's level
constexpr std::int64_t kAheadFrames = kSampleRate * kQueueAhead / 1s;
constexpr double kLatencyMs = (kPlaybackDelay + kQueueAhead) / 1.0ms;

struct Call {
  nanoseconds at;  // since kProgramStart
  int hz;
};

// The browser's audio worklet: plays the queue in quanta of 128 samples at
// kSampleRate on its own clock, silence when it runs dry, and reports after
// each quantum how much it has taken.
class Player {
 public:
  static constexpr std::size_t kQuantum = 128;

  explicit Player(double speed) : speed_(speed) {}

  void Hand(std::span<const float> block) {
    queue_.insert(queue_.end(), block.begin(), block.end());
    most_queued_ = std::max(most_queued_, Queued());
  }
  // Plays the quanta due by `now`; running dry counts as a fault unless the
  // speaker rests (its remaining sound is silence).
  void PlayUntil(nanoseconds now, bool speaker_resting) {
    const auto due = static_cast<std::size_t>(now / 1.0s * kSampleRate * speed_) / kQuantum;
    for (; quanta_ < due; ++quanta_) {
      const std::size_t taken = std::min(kQuantum, queue_.size() - head_);
      if (taken < kQuantum && !speaker_resting) ++dry_quanta_;
      heard_.insert(heard_.end(), queue_.begin() + head_, queue_.begin() + head_ + taken);
      heard_.resize(heard_.size() + kQuantum - taken);
      head_ += taken;
    }
  }
  // As the page knows it from the reports.
  std::int64_t Queued() const { return static_cast<std::int64_t>(queue_.size() - head_); }

  const std::vector<float>& Heard() const { return heard_; }
  int DryQuanta() const { return dry_quanta_; }
  std::int64_t MostQueued() const { return most_queued_; }

 private:
  double speed_;  // its clock against the program's
  std::vector<float> queue_;
  std::size_t head_ = 0;
  std::size_t quanta_ = 0;
  std::vector<float> heard_;
  int dry_quanta_ = 0;
  std::int64_t most_queued_ = 0;
};

// How the program wakes for a pump: its k-th such wake-up comes this late.
struct Pace {
  const char* name;
  std::function<nanoseconds(int k)> lateness;
  double player_speed;
};
const Pace kSteady{"steady", [](int) { return 0ns; }, 1.0};
const Pace kLate{"late wake-ups", [](int k) {
                   constexpr nanoseconds kLateness[] = {0ms, 4ms, 12ms, 2ms, 25ms, 0ms, 8ms, 21ms, 1ms, 15ms};
                   return kLateness[k % std::size(kLateness)];
                 },
                 1.0};
const Pace kFastPlayer{"a player 0.1% fast", [](int) { return 0ns; }, 1.001};
const Pace kSlowPlayer{"a player 0.1% slow, late wake-ups", kLate.lateness, 0.999};

struct Change {
  int hz;
  std::int64_t sample;
};

struct Outcome {
  std::vector<float> heard;
  std::vector<Change> changes;  // as the stream reported them
  int dry_quanta;
  std::int64_t most_queued;
};

// The program makes `calls` and, between them, sleeps until the speaker's
// next pump (woken as late as the pace has it); every wake-up pumps.
Outcome RunProgram(const std::vector<Call>& calls, nanoseconds length, const Pace& pace) {
  RenderAhead speaker;
  Player player(pace.player_speed);
  std::vector<Change> changes;
  speaker.ObserveChanges([&changes](int hz, std::int64_t sample) { changes.push_back({hz, sample}); });
  std::size_t next_call = 0;
  int wake_ups = 0;
  for (nanoseconds now = 0ns; now < length;) {
    player.PlayUntil(now, !speaker.NextPump());
    for (; next_call < calls.size() && calls[next_call].at <= now; ++next_call) {
      speaker.Tone(calls[next_call].hz, kProgramStart + calls[next_call].at);
    }
    player.Hand(speaker.Pump(kProgramStart + now, player.Queued()));
    nanoseconds wake = length;
    if (next_call < calls.size()) wake = calls[next_call].at;
    if (const auto pump = speaker.NextPump()) wake = std::min(wake, *pump - kProgramStart + pace.lateness(wake_ups++));
    now = wake;
  }
  return {player.Heard(), std::move(changes), player.DryQuanta(), player.MostQueued()};
}

std::vector<Call> RightAnswerRise(nanoseconds at) {
  std::vector<Call> calls;
  for (int k = 5; k <= 15; ++k) {
    calls.push_back({at, k * k * k / 3});
    at += std::chrono::milliseconds(k);
  }
  calls.push_back({at, 0});
  return calls;
}

std::vector<Call> RejectedKeySweep(nanoseconds at) {
  std::vector<Call> calls;
  for (int i = 500; i >= 10; --i) calls.push_back({at, 2 * i});
  calls.push_back({at, 0});
  return calls;
}

std::vector<Call> Click(nanoseconds at) { return {{at, 350}, {at + 40ms, 0}}; }

std::vector<Call> Join(std::initializer_list<std::vector<Call>> parts) {
  std::vector<Call> calls;
  for (const auto& part : parts) calls.insert(calls.end(), part.begin(), part.end());
  return calls;
}

TEST(RenderAheadTest, TheGamesSoundsPlayWholeInTimeWithNoGapsAndLittleLatency) {
  // A click; the rise; the sweep; and after a long silence another click.
  const std::vector<Call> calls =
      Join({Click(100ms), RightAnswerRise(300ms), RejectedKeySweep(600ms), Click(1500ms)});
  for (const Pace& pace : {kSteady, kLate, kFastPlayer, kSlowPlayer}) {
    SCOPED_TRACE(pace.name);
    const Outcome run = RunProgram(calls, 2s, pace);
    EXPECT_EQ(run.dry_quanta, 0) << "the player ran dry while sound played";
    EXPECT_LE(run.most_queued, kAheadFrames);

    const std::vector<Span> bursts = Bursts(run.heard, kQuiet, 20);
    ASSERT_EQ(bursts.size(), 4u);
    // Heard when made, plus the stream's delay and the queue.
    for (const auto& [burst, made_ms] : {std::pair{bursts[0], 100.0}, {bursts[3], 1500.0}}) {
      EXPECT_NEAR(burst.from_ms / pace.player_speed - made_ms, kLatencyMs, 2.0);
    }
    EXPECT_NEAR(bursts[1].from_ms - bursts[0].from_ms, 200.0, 1.0);
    EXPECT_NEAR(bursts[2].from_ms - bursts[0].from_ms, 500.0, 1.5);
    // Each burst sounds for its length plus the fade at its end.
    for (const auto& [burst, length] : {std::pair{bursts[0], 40.0}, {bursts[1], 110.0}}) {
      EXPECT_GE(burst.to_ms - burst.from_ms, length - 1.0);
      EXPECT_LE(burst.to_ms - burst.from_ms, length + kFadeMs + 1.0);
    }

    // The rise's tones land on the samples of their times: each k ms long.
    const auto rise = std::find_if(run.changes.begin(), run.changes.end(), [](const Change& c) { return c.hz == 41; });
    ASSERT_GE(run.changes.end() - rise, 12);
    for (int k = 5; k <= 15; ++k) {
      const Change& change = rise[k - 5];
      EXPECT_EQ(change.hz, k * k * k / 3);
      EXPECT_NEAR(static_cast<double>(rise[k - 4].sample - change.sample), k * kSampleRate / 1000.0, 20.0)
          << k * k * k / 3 << " Hz";
    }
    // The sweep's changes are kMinChangeGap apart: 491 gaps.
    const auto sweep = std::find_if(rise, run.changes.end(), [](const Change& c) { return c.hz == 1000; });
    ASSERT_GE(run.changes.end() - sweep, 492);
    EXPECT_EQ(sweep[491].hz, 0);
    EXPECT_NEAR(static_cast<double>(sweep[491].sample - sweep[0].sample), 491 * kMinChangeGap / 1.0s * kSampleRate, 20.0);
  }
}

TEST(RenderAheadTest, RestsOnceTheSoundHasDiedAwayAndWakesForTheNextTone) {
  RenderAhead speaker;
  EXPECT_FALSE(speaker.NextPump()) << "nothing played yet";
  EXPECT_TRUE(speaker.Pump(kProgramStart, 0).empty());

  speaker.Tone(350, kProgramStart);
  EXPECT_EQ(speaker.NextPump(), kProgramStart) << "a tone asks for a pump at once";
  speaker.Tone(0, kProgramStart + 40ms);
  // The player keeps up: each pump finds the queue as the last left it, less
  // what played since.
  nanoseconds now = kProgramStart;
  std::int64_t queued = 0;
  nanoseconds last_handed = now;
  while (const auto pump = speaker.NextPump()) {
    ASSERT_LT(*pump - kProgramStart, 1s) << "never rests";
    queued = std::max<std::int64_t>(0, queued - kSampleRate * (*pump - now) / 1s);
    now = *pump;
    const std::size_t handed = speaker.Pump(now, queued).size();
    if (handed > 0) last_handed = now;
    queued += static_cast<std::int64_t>(handed);
  }
  // The click's 40 ms, the stream's delay and the sound dying away.
  EXPECT_LE(last_handed - kProgramStart, 40ms + kPlaybackDelay + 300ms);
  for (const nanoseconds later : {nanoseconds(10ms), nanoseconds(200ms), nanoseconds(5s)}) {
    EXPECT_TRUE(speaker.Pump(now + later, 0).empty()) << "handed over while resting";
    EXPECT_FALSE(speaker.NextPump());
  }

  speaker.Tone(1000, now + 6s);
  EXPECT_EQ(speaker.NextPump(), now + 6s);
  EXPECT_EQ(speaker.Pump(now + 6s, 0).size(), static_cast<std::size_t>(kAheadFrames)) << "a whole queue's worth";
}

TEST(RenderAheadTest, ADroppedSpeakerForgetsItsSoundAndPlaysOnlyLaterTones) {
  // A tone sounding, and a change to another still waiting, when the player
  // stops; a click made once it plays again.
  const std::vector<Call> calls = {{100ms, 2000}, {205ms, 1500}};
  RenderAhead speaker;
  Player player(1.0);
  nanoseconds now = 0ns;
  for (const Call& call : calls) speaker.Tone(call.hz, kProgramStart + call.at);
  for (; now < 210ms; now += kPumpEvery) {
    player.PlayUntil(now, !speaker.NextPump());
    player.Hand(speaker.Pump(kProgramStart + now, player.Queued()));
  }
  speaker.Drop();
  EXPECT_FALSE(speaker.NextPump());
  EXPECT_TRUE(speaker.Pump(kProgramStart + now, 0).empty());

  // The page has cleared the player's queue: it plays from nothing again.
  Player fresh(1.0);
  const nanoseconds restart = now + 1s;
  for (const Call& call : Click(restart + 100ms)) speaker.Tone(call.hz, kProgramStart + call.at);
  for (now = restart + 100ms; now < restart + 600ms; now += kPumpEvery) {
    fresh.PlayUntil(now - restart, !speaker.NextPump());
    fresh.Hand(speaker.Pump(kProgramStart + now, fresh.Queued()));
  }
  const std::vector<Span> bursts = Bursts(fresh.Heard(), kQuiet, 20);
  ASSERT_EQ(bursts.size(), 1u) << "the click alone";
  EXPECT_NEAR(bursts[0].to_ms - bursts[0].from_ms, 40.0, kFadeMs + 1.0);
  const auto pitch = PitchHz(Slice(fresh.Heard(), bursts[0].from_ms + kFadeMs, bursts[0].to_ms - kFadeMs), 0.02);
  ASSERT_TRUE(pitch.has_value());
  EXPECT_NEAR(*pitch, 350.0, 5.0);
}

TEST(RenderAheadTest, FinishingHandsOverTheRestOfTheSoundAtOnce) {
  struct Case {
    const char* name;
    std::vector<Call> calls;
    double heard_ms;  // from the first sound to the last
    double tail_ms;   // the fade, and how long the last tone's level takes to drain
  };
  const Case cases[] = {
      {"a tone left sounding fades out", {{100ms, 400}}, 100.0, kFadeMs},
      // It ends on a tone of 20 Hz, whose level drains away slowly.
      {"a sweep still waiting plays whole", RejectedKeySweep(150ms), 122.75, 25.0},
      {"nothing sounding", Click(50ms), 40.0, kFadeMs},
  };
  constexpr nanoseconds kFinish = 200ms;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderAhead speaker;
    Player player(1.0);
    for (const Call& call : c.calls) speaker.Tone(call.hz, kProgramStart + call.at);
    for (nanoseconds now = 0ns; now < kFinish; now += kPumpEvery) {
      player.PlayUntil(now, !speaker.NextPump());
      player.Hand(speaker.Pump(kProgramStart + now, player.Queued()));
    }
    const std::span<const float> rest = speaker.Finish(kProgramStart + kFinish, player.Queued());
    player.Hand(rest);
    EXPECT_FALSE(speaker.NextPump()) << "done: nothing more to pump";
    EXPECT_LE(static_cast<std::int64_t>(rest.size()), kAheadFrames + kSampleRate * kDrainLimit / 1s);
    player.PlayUntil(kFinish + 1s, true);
    EXPECT_EQ(player.DryQuanta(), 0);

    const auto sound = AudibleSpan(player.Heard(), kQuiet);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GE(sound->to_ms - sound->from_ms, c.heard_ms - 1.0);
    EXPECT_LE(sound->to_ms - sound->from_ms, c.heard_ms + c.tail_ms + 1.0);
    if (!rest.empty()) {
      EXPECT_LT(std::abs(rest.back()), kQuiet) << "it ends in silence, not a click";
    }
  }
}

}  // namespace
}  // namespace platform::sound
