// SPDX-License-Identifier: GPL-2.0-or-later
// When each tone change is heard. A change is played when the program makes
// it, but never sooner than kMinChangeGap after the change before it, so a
// loop of changes with no pause between them plays over time as it did on the
// original machine, while the program runs on. A burst can leave the speaker
// behind the program: a tone then still sounds as long as the program let it
// sound before its next change, and the speaker catches up in the silences.
#pragma once

#include <chrono>
#include <deque>
#include <optional>

#include "platform/speaker/speaker_tuning.h"

namespace platform::sound {

struct ToneChange {
  nanoseconds at;  // on the program's clock
  int hz;          // 0: silence
};

class ToneTimeline {
 public:
  // A change the program makes at `now`; returns when it will be played.
  nanoseconds Schedule(int hz, nanoseconds now);
  // When the next change waiting is due, if one waits.
  std::optional<nanoseconds> NextTime() const;
  // Whether the latest change scheduled leaves a tone sounding.
  bool EndsSounding() const { return sounding_; }
  // Removes and returns the next change if it is due before `until`.
  std::optional<ToneChange> TakeDue(nanoseconds until);

 private:
  std::deque<ToneChange> waiting_;
  // The latest change scheduled: when it plays, when the program made it,
  // and whether it left a tone sounding.
  std::optional<nanoseconds> last_at_;
  nanoseconds last_made_{};
  bool sounding_ = false;
};

}  // namespace platform::sound
