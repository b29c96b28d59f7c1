#include "console/platform/speaker/speaker.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <chrono>
#include <span>
#include <thread>

#include "console/platform/speaker/speaker_stream.h"
#include "console/platform/speaker/tone_queue.h"

namespace platform {

// The open audio device and the stream its callback plays. The program's
// thread and the callback share atomics only, so neither waits for the
// other: tone changes go through a lock-free queue, and the stream is the
// callback's alone. Once the stream rests the callback pauses the device, so
// silence costs no rendering; the next change wakes it.
struct Speaker::Device {
  static constexpr std::int64_t kStillOpen = -1;

  Device();
  ~Device();

  sound::nanoseconds Now() const { return std::chrono::steady_clock::now() - epoch; }
  static void Callback(void* self, Uint8* bytes, int length);
  void Wake();                            // the program's thread, after news
  void Sleep(std::int64_t closed_as_seen);  // the audio thread, the stream resting
  void PlayOut();  // the changes still waiting, then silence

  const std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();
  sound::ToneQueue changes;
  sound::SpeakerStream stream;  // the callback's
  // Wake and Sleep each publish their news (a change, or `asleep`), then
  // fence, then read the other's: at least one of them sees the other, so a
  // change is never left behind a paused device. Devices open paused.
  std::atomic<bool> asleep{true};
  // When the program closed the speaker, in ns of Now(), and whether the
  // callback has since played everything out.
  std::atomic<std::int64_t> closed_at{kStillOpen};
  std::atomic<bool> played_out{false};
  std::atomic<std::uint64_t> buffers{0};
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
  if (id == 0) {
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

void Speaker::Device::Wake() {
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (!asleep.load(std::memory_order_relaxed) || !asleep.exchange(false, std::memory_order_relaxed)) return;
  // Should the callback be pausing the device right now, the lock waits for
  // it to finish, so this resumes after that pause, not before.
  SDL_LockAudioDevice(id);
  SDL_PauseAudioDevice(id, 0);
  SDL_UnlockAudioDevice(id);
}

void Speaker::Device::Sleep(std::int64_t closed_as_seen) {
  asleep.store(true, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (!changes.Empty() || closed_at.load(std::memory_order_relaxed) != closed_as_seen) {
    // News came meanwhile: stay awake for it. A Wake that saw `asleep` only
    // resumes a running device.
    asleep.store(false, std::memory_order_relaxed);
    return;
  }
  stream.Sleep();
  // SDL already holds the device's lock around the callback.
  SDL_PauseAudioDevice(id, 1);
}

void Speaker::Device::PlayOut() {
  const std::chrono::steady_clock::time_point deadline =
      std::chrono::steady_clock::now() + sound::kDrainLimit;
  closed_at.store(Now().count(), std::memory_order_release);
  Wake();
  while (!played_out.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

void Speaker::Device::Callback(void* self, Uint8* bytes, int length) {
  auto& device = *static_cast<Device*>(self);
  const sound::nanoseconds asked = device.Now();
  const std::span<float> out(reinterpret_cast<float*>(bytes),
                             static_cast<std::size_t>(length) / sizeof(float));
  // Read before the queue, so every change made before the close is drained.
  const std::int64_t closed = device.closed_at.load(std::memory_order_acquire);
  device.changes.Drain([&device](const sound::ToneChange& change) { device.stream.Tone(change.hz, change.at); });
  // A tone left sounding fades out rather than stops dead.
  if (closed != kStillOpen) device.stream.Finish(sound::nanoseconds(closed));
  device.stream.Fill(out, asked);
  device.buffers.fetch_add(1, std::memory_order_relaxed);
  if (closed != kStillOpen && device.stream.PlayedOut()) device.played_out.store(true, std::memory_order_release);
  if (device.stream.Resting()) device.Sleep(closed);
}

Speaker::Speaker() : device_(std::make_unique<Device>()) {}

Speaker::~Speaker() = default;

void Speaker::Tone(int hz) {
  if (!HasDevice()) return;
  device_->changes.Push({device_->Now(), hz});
  device_->Wake();
}

bool Speaker::HasDevice() const { return device_->id != 0; }

std::uint64_t Speaker::BuffersRendered() const { return device_->buffers.load(std::memory_order_relaxed); }

}  // namespace platform
