// SPDX-License-Identifier: GPL-2.0-or-later
// The PC speaker on the machine's audio output (SDL2). Tone changes are played
// in the order and at the moments the program makes them (see
// speaker_stream.h).
//
// The audio device is open only while there is sound to play: a keeper
// thread opens it for a tone, and closes it once the last tone has died away
// and a second of silence has followed. An open device, even a paused one,
// keeps the sound server mixing silence; a closed one costs nothing. Opening
// and closing happen on the keeper, so the program never waits for the sound
// system. A device that cannot be opened leaves the speaker silent; a tone
// after a pause tries again. Any front-end can own one.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace platform {

class Speaker {
 public:
  struct Timing {
    // Silence after the last tone's fade before the device is closed.
    std::chrono::milliseconds rest_before_close{1000};
    // After a failure to open, tones are dropped for this long.
    std::chrono::milliseconds retry_after{3000};
  };
  // What the device has done so far.
  struct Activity {
    std::uint64_t buffers = 0;  // rendered by the speaker
    int opened = 0;             // times the device was opened
    int failed = 0;             // times it could not be
  };

  Speaker();
  explicit Speaker(Timing timing);
  // Plays out what is still sounding (for at most a fraction of a second)
  // and closes the device.
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // A square wave of hz from now on, or silence for 0. Never waits for the
  // sound system. Calls must not overlap: one thread makes them.
  void Tone(int hz);

  bool IsOpen() const;
  Activity Counts() const;
  // One line for the user after the run ("no sound: why"), from the first
  // failure to open the device; empty when every opening worked. The audio
  // libraries print nothing themselves.
  std::string Trouble() const;

 private:
  struct Device;
  std::shared_ptr<Device> device_;  // shared with the keeper
  std::thread keeper_;
};

}  // namespace platform
