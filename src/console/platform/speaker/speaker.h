// The PC speaker on the machine's audio output (SDL2). Tone changes are played
// in the order and at the moments the program makes them (see
// speaker_stream.h); with no audio device the speaker is silent. Once a tone
// has stopped and died away the audio device is paused, so silence costs no
// rendering; the next tone resumes it. Any front-end can own one.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // A square wave of hz from now on, or silence for 0. Never waits for the
  // audio thread to render. Calls must not overlap: one thread makes them.
  void Tone(int hz);
  // False when no audio device could be opened: tones are then dropped.
  bool HasDevice() const;
  // How many buffers the device has had the speaker render: none while the
  // device is paused.
  std::uint64_t BuffersRendered() const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace platform
