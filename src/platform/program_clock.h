// SPDX-License-Identifier: GPL-2.0-or-later
// The program's own clock, for front-ends whose timers are coarse (a browser
// stretches a 1 ms timeout to 4 ms or more). A delay ends on the program's
// schedule: time a timer overslept is taken off the delays that follow, so a
// loop of short delays keeps its pace, and a tone made after a delay is
// stamped when the program meant it to sound, not when the process woke.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

class ProgramClock {
 public:
  using Clock = std::chrono::steady_clock;
  // Further behind its schedule than this, the program was busy or waited
  // for a key: its next delay starts afresh from the real time.
  static constexpr Clock::duration kMaxLag = std::chrono::milliseconds(50);

  // The program starts a delay at real time `now`; returns when it ends.
  Clock::time_point Delay(Clock::duration length, Clock::time_point now);
  // The program's time at real time `now`: the end of its last delay while
  // it keeps to its schedule, the real time otherwise.
  Clock::time_point Now(Clock::time_point now) const;

 private:
  std::optional<Clock::time_point> scheduled_;  // the end of the last delay
};

}  // namespace platform
