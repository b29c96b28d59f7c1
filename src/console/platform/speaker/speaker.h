// The PC speaker on the machine's audio output (SDL2). Tone changes are played
// in the order and at the moments the program makes them (see
// speaker_stream.h); with no audio device the speaker is silent. Any
// front-end can own one.
#pragma once

#include <memory>

namespace platform {

class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // A square wave of hz from now on, or silence for 0. Never waits.
  void Tone(int hz);
  // False when no audio device could be opened: tones are then dropped.
  bool HasDevice() const;

 private:
  struct Device;
  std::unique_ptr<Device> device_;
};

}  // namespace platform
