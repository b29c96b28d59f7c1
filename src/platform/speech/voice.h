// SPDX-License-Identifier: GPL-2.0-or-later
// A voice that reads text aloud, as the player's speech system reads it. It
// knows nothing of what it says.
#pragma once

#include <string>

namespace platform {

class Voice {
 public:
  virtual ~Voice() = default;
  // Starts saying words (lines of text), after whatever is still being said,
  // unless that is cancelled. Never waits for the speech system.
  virtual void Say(const std::string& words) = 0;
  // Stops what is being said and drops what waits to be said.
  virtual void Cancel() = 0;
  // One line for the user after the run ("no speech: why") when the voice
  // fell silent; empty when it spoke.
  virtual std::string Trouble() const { return {}; }
};

}  // namespace platform
