// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speech/dispatcher_voice.h"

#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr const char* kUnreachable = "no speech: cannot reach speech-dispatcher (install the speech-dispatcher package)";
constexpr const char* kGone = "no speech: speech-dispatcher stopped answering";

}  // namespace

DispatcherVoice::DispatcherVoice() : thread_([this] { Speak(); }) {}

DispatcherVoice::~DispatcherVoice() {
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void DispatcherVoice::Say(const std::string& words) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = words;
  }
  wake_.notify_one();
}

void DispatcherVoice::Cancel() {
  {
    std::lock_guard lock(mutex_);
    waiting_.reset();
    cancel_ = true;
  }
  wake_.notify_one();
}

std::string DispatcherVoice::Trouble() const {
  std::lock_guard lock(mutex_);
  return trouble_;
}

void DispatcherVoice::Speak() {
  // The program's signals are not this thread's: a server gone away makes a
  // write here raise SIGPIPE, which must not end the program.
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);

  // The address from SPEECHD_ADDRESS or the user's default; the library
  // starts the user's server when none runs yet.
  char* error = nullptr;
  SPDConnection* connection = spd_open2("lexibravo", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
  std::free(error);  // its words are the library's; the report says what to do
  std::unique_lock lock(mutex_);
  if (connection == nullptr) {
    trouble_ = kUnreachable;
    return;
  }
  while (true) {
    wake_.wait(lock, [&] { return ending_ || cancel_ || waiting_; });
    if (ending_) break;
    const bool cancel = cancel_;
    std::optional<std::string> words = std::move(waiting_);
    cancel_ = false;
    waiting_.reset();
    lock.unlock();
    bool answered = !cancel || spd_cancel(connection) == 0;
    if (answered && words) answered = spd_say(connection, SPD_TEXT, words->c_str()) >= 0;
    lock.lock();
    if (!answered) {
      trouble_ = kGone;
      break;
    }
  }
  lock.unlock();
  spd_close(connection);
}

}  // namespace platform
