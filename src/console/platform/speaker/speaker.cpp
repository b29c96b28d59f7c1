#include "console/platform/speaker/speaker.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <mutex>
#include <span>
#include <thread>

#include "console/platform/speaker/speaker_stream.h"

namespace platform {

// The open audio device and the stream its callback plays. Tone() and the
// callback meet only under the mutex, which neither holds for long.
struct Speaker::Device {
  Device();
  ~Device();

  sound::nanoseconds Now() const { return std::chrono::steady_clock::now() - epoch; }
  static void Callback(void* self, Uint8* bytes, int length);
  void PlayOut();  // the changes still waiting, then silence

  const std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();
  std::mutex mutex;
  sound::SpeakerStream stream;
  bool audio_started = false;
  SDL_AudioDeviceID id = 0;
};

Speaker::Device::Device() {
  // The front-end decides what the break signals do, not the audio library.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  audio_started = true;

  SDL_AudioSpec wanted{};
  wanted.freq = sound::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = sound::kDeviceBufferFrames;
  wanted.callback = &Device::Callback;
  wanted.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware takes.
  SDL_AudioSpec obtained{};
  id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (id != 0) {
    SDL_PauseAudioDevice(id, 0);
  } else {
    // With no device, a running audio subsystem keeps probing for one.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_started = false;
  }
}

Speaker::Device::~Device() {
  if (id != 0) PlayOut();
  if (id != 0) SDL_CloseAudioDevice(id);  // waits for a running callback
  if (audio_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Device::PlayOut() {
  const std::chrono::steady_clock::time_point deadline =
      std::chrono::steady_clock::now() + sound::kDrainLimit;
  {
    const std::lock_guard lock(mutex);
    stream.Finish(Now());  // a tone left sounding fades out rather than stops dead
  }
  while (std::chrono::steady_clock::now() < deadline) {
    {
      const std::lock_guard lock(mutex);
      if (stream.PlayedOut()) return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void Speaker::Device::Callback(void* self, Uint8* bytes, int length) {
  auto& device = *static_cast<Device*>(self);
  const sound::nanoseconds asked = device.Now();
  const std::span<float> out(reinterpret_cast<float*>(bytes),
                             static_cast<std::size_t>(length) / sizeof(float));
  const std::lock_guard lock(device.mutex);
  device.stream.Fill(out, asked);
}

Speaker::Speaker() : device_(std::make_unique<Device>()) {}

Speaker::~Speaker() = default;

void Speaker::Tone(int hz) {
  if (!HasDevice()) return;
  const std::lock_guard lock(device_->mutex);
  device_->stream.Tone(hz, device_->Now());
}

bool Speaker::HasDevice() const { return device_->id != 0; }

}  // namespace platform
