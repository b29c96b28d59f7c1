// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/program_clock.h"

namespace platform {

ProgramClock::Clock::time_point ProgramClock::Delay(Clock::duration length, Clock::time_point now) {
  // Starts from the program's time rather than the real time, so time a timer overslept is taken
  // off this delay.
  scheduled_ = Now(now) + length;
  return *scheduled_;
}

ProgramClock::Clock::time_point ProgramClock::Now(Clock::time_point now) const {
  // With no delay yet, or more than kMaxLag behind it, the program's time falls back to the real
  // time.
  if (scheduled_ && now - *scheduled_ <= kMaxLag) return *scheduled_;
  return now;
}

}  // namespace platform
