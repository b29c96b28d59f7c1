// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontend.h"

#include <chrono>

namespace platform {

std::uint32_t Frontend::ClockSeed() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // Only the low 32 bits of the microseconds are kept, so the seed wraps about every 71.6 minutes.
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count());
}

}  // namespace platform
