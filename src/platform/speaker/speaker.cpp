// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speaker/speaker.h"

#include <SDL2/SDL.h>
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <span>
#include <thread>

#include "platform/speaker/quiet_audio.h"
#include "platform/speaker/speaker_stream.h"
#include "platform/speaker/tone_queue.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// While the device is open the keeper looks this often whether it may close.
constexpr auto kLookEvery = 100ms;
// The longest the program's end waits for the keeper to play out and close;
// a sound server that stopped answering is then left behind.
constexpr auto kFinishLimit = sound::kDrainLimit + 2s;

}  // namespace

// Three threads share it. The program's pushes tone changes and never waits;
// the audio callback drains them into the stream while the device is open;
// the keeper opens and closes the device and, while it is closed, is the
// queue's only reader. The keeper holds `mutex` only to trade news with the
// others, never across a call into the sound system.
struct Speaker::Device {
  static constexpr std::int64_t kStillOpen = -1;
  static constexpr std::int64_t kNotResting = -1;

  explicit Device(Timing t) : timing(t) {}

  sound::nanoseconds Now() const { return Clock::now() - epoch; }
  static void Callback(void* self, Uint8* bytes, int length);

  // The keeper.
  void Keep();
  void Look();     // open for news, close after a rest or a loss
  void Finish();   // the program is done
  void Open();
  bool RestedEnough();
  void Close();
  void PlayOut();  // the changes still waiting, then silence
  bool TakeChanges();  // while closed: whether any of them sounds
  void Drop();         // changes made while no device can play them
  void Failed(const std::string& reason);  // and silence for a while

  const Timing timing;
  const Clock::time_point epoch = Clock::now();
  sound::ToneQueue changes;
  sound::SpeakerStream stream;  // the callback's while open, the keeper's while closed

  // The program's thread reads `open` after each change: while it is false
  // the keeper must be told. Each side publishes, fences, then reads the
  // other's news, so a change is never left in the queue of a closed device.
  std::atomic<bool> open{false};
  // Since when the stream has been silent, in ns of Now(), once the callback
  // has seen it at rest.
  std::atomic<std::int64_t> resting_since{kNotResting};
  // When the program ended, in ns of Now(), and whether the callback has
  // since played everything out.
  std::atomic<std::int64_t> closed_at{kStillOpen};
  std::atomic<bool> played_out{false};
  std::atomic<std::uint64_t> buffers{0};
  std::atomic<int> opened{0};
  std::atomic<int> failed{0};

  std::mutex mutex;
  std::condition_variable wake;
  bool news = false;       // guarded by mutex
  bool finishing = false;  // guarded by mutex
  bool done = false;       // guarded by mutex
  std::string trouble;     // guarded by mutex

  // The keeper's own.
  SDL_AudioDeviceID id = 0;
  Clock::time_point quiet_until{};
};

void Speaker::Device::Keep() {
  pthread_setname_np(pthread_self(), "speaker");
  std::unique_lock lock(mutex);
  for (;;) {
    const auto told = [this] { return news || finishing; };
    if (id == 0) {
      wake.wait(lock, told);
    } else {
      wake.wait_for(lock, kLookEvery, told);
    }
    news = false;
    const bool finish = finishing;
    lock.unlock();
    if (finish) {
      Finish();
      SDL_TLSCleanup();  // SDL's error text for this thread, which SDL did not start
      lock.lock();
      done = true;
      wake.notify_all();
      return;
    }
    Look();
    lock.lock();
  }
}

void Speaker::Device::Look() {
  if (id != 0) {
    if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED) {  // the server went away
      Failed("the audio device was lost");
      Close();
      Drop();
    } else if (RestedEnough()) {
      Close();
    }
  }
  if (id != 0) return;
  if (TakeChanges() && Clock::now() >= quiet_until) {
    Open();
  } else {
    Drop();
  }
}

void Speaker::Device::Finish() {
  if (id == 0) {
    if (!TakeChanges() || Clock::now() < quiet_until) return;
    Open();  // a last sound, made while the device was closed
    if (id == 0) return;
  }
  PlayOut();
  Close();
}

void Speaker::Device::Open() {
  std::string error;
  {
    const sound::KeptSignalHandlers signals;
    const sound::QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
    } else {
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
        error = SDL_GetError();
        // With no device, a running audio subsystem keeps probing for one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
  }
  if (id == 0) {
    failed.fetch_add(1, std::memory_order_relaxed);
    Failed(error.empty() ? "no audio device" : error);
    Drop();
    return;
  }
  stream.Sleep();  // anchored afresh by the first callback
  resting_since.store(kNotResting, std::memory_order_relaxed);
  opened.fetch_add(1, std::memory_order_relaxed);
  open.store(true, std::memory_order_seq_cst);
  SDL_PauseAudioDevice(id, 0);  // devices open paused
}

bool Speaker::Device::RestedEnough() {
  // Under the device's lock the callback is not running: the queue is the
  // keeper's to read, and a pause keeps the callback away from it after.
  SDL_LockAudioDevice(id);
  const std::int64_t since = resting_since.load(std::memory_order_relaxed);
  const bool rested = since != kNotResting &&
                      Now() - sound::nanoseconds(since) >= timing.rest_before_close && changes.Empty();
  if (rested) SDL_PauseAudioDevice(id, 1);
  SDL_UnlockAudioDevice(id);
  return rested;
}

void Speaker::Device::Close() {
  // Waits for the audio thread, which may wait for the server's next request.
  SDL_CloseAudioDevice(id);
  open.store(false, std::memory_order_seq_cst);
  {
    const sound::KeptSignalHandlers signals;
    const sound::QuietStderr quiet;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  stream.Sleep();
  // Pairs with Tone's fence: a change pushed while `open` still read true is
  // in view of the keeper's next look at the queue.
  std::atomic_thread_fence(std::memory_order_seq_cst);
  id = 0;
}

void Speaker::Device::PlayOut() {
  const Clock::time_point deadline = Clock::now() + sound::kDrainLimit;
  closed_at.store(Now().count(), std::memory_order_release);
  while (!played_out.load(std::memory_order_acquire) && Clock::now() < deadline &&
         SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) {
    std::this_thread::sleep_for(2ms);
  }
}

bool Speaker::Device::TakeChanges() {
  bool sounds = false;
  changes.Drain([&](const sound::ToneChange& change) {
    stream.Tone(change.hz, change.at);
    sounds = sounds || change.hz != 0;
  });
  return sounds;
}

void Speaker::Device::Drop() {
  changes.Drain([](const sound::ToneChange&) {});
  stream.Stop();
}

void Speaker::Device::Failed(const std::string& reason) {
  {
    const std::lock_guard lock(mutex);
    if (trouble.empty()) trouble = "no sound: " + reason;
  }
  quiet_until = Clock::now() + timing.retry_after;
}

void Speaker::Device::Callback(void* self, Uint8* bytes, int length) {
  auto& device = *static_cast<Device*>(self);
  const sound::nanoseconds asked = device.Now();
  const std::span<float> out(reinterpret_cast<float*>(bytes),
                             static_cast<std::size_t>(length) / sizeof(float));
  // Read before the queue, so every change made before the end is drained.
  const std::int64_t closed = device.closed_at.load(std::memory_order_acquire);
  device.changes.Drain([&device](const sound::ToneChange& change) { device.stream.Tone(change.hz, change.at); });
  // A tone left sounding fades out rather than stops dead.
  if (closed != kStillOpen) device.stream.Finish(sound::nanoseconds(closed));
  device.stream.Fill(out, asked);
  device.buffers.fetch_add(1, std::memory_order_relaxed);
  if (closed != kStillOpen && device.stream.PlayedOut()) device.played_out.store(true, std::memory_order_release);
  if (!device.stream.Resting()) {
    device.resting_since.store(kNotResting, std::memory_order_relaxed);
  } else if (device.resting_since.load(std::memory_order_relaxed) == kNotResting) {
    // Counted from the program's last change, not from this callback: a
    // device slow to get going must not keep the stream open for longer.
    device.resting_since.store(device.stream.QuietSince().count(), std::memory_order_relaxed);
  }
}

Speaker::Speaker() : Speaker(Timing{}) {}

Speaker::Speaker(Timing timing) : device_(std::make_shared<Device>(timing)) {
  // The front-end decides what the break signals do, not the audio library.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  keeper_ = std::thread([device = device_] { device->Keep(); });
}

Speaker::~Speaker() {
  std::unique_lock lock(device_->mutex);
  device_->finishing = true;
  device_->wake.notify_all();
  const bool done = device_->wake.wait_for(lock, kFinishLimit, [this] { return device_->done; });
  lock.unlock();
  // A keeper stuck in a sound server that stopped answering keeps its own
  // share of the device until the process ends.
  if (done) {
    keeper_.join();
  } else {
    keeper_.detach();
  }
}

void Speaker::Tone(int hz) {
  Device& device = *device_;
  device.changes.Push({device.Now(), hz});
  std::atomic_thread_fence(std::memory_order_seq_cst);
  if (device.open.load(std::memory_order_relaxed)) return;  // the callback takes it
  {
    const std::lock_guard lock(device.mutex);
    device.news = true;
  }
  device.wake.notify_one();
}

bool Speaker::IsOpen() const { return device_->open.load(std::memory_order_relaxed); }

Speaker::Activity Speaker::Counts() const {
  return {device_->buffers.load(std::memory_order_relaxed), device_->opened.load(std::memory_order_relaxed),
          device_->failed.load(std::memory_order_relaxed)};
}

std::string Speaker::Trouble() const {
  const std::lock_guard lock(device_->mutex);
  return device_->trouble;
}

}  // namespace platform
