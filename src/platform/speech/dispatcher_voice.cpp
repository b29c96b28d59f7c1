// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/speech/dispatcher_voice.h"

#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* kUnreachable = "no speech: cannot reach speech-dispatcher (install the speech-dispatcher package)";
constexpr const char* kGone = "no speech: speech-dispatcher stopped answering";
// How long the closing waits for a server that holds a request up.
constexpr auto kCloseLimit = 3s;

}  // namespace

struct DispatcherVoice::Line {
  std::mutex mutex;
  std::condition_variable wake;
  std::optional<std::string> waiting;  // to be said next
  bool cancel = false;
  bool ending = false;
  bool ended = false;  // the thread is done with the connection
  std::string trouble;

  void Speak();
};

DispatcherVoice::DispatcherVoice() : line_(std::make_shared<Line>()) {
  thread_ = std::thread([line = line_] { line->Speak(); });
}

DispatcherVoice::~DispatcherVoice() {
  std::unique_lock lock(line_->mutex);
  line_->ending = true;
  line_->wake.notify_all();
  const bool ended = line_->wake.wait_for(lock, kCloseLimit, [this] { return line_->ended; });
  lock.unlock();
  if (ended) {
    thread_.join();
  } else {
    thread_.detach();  // a server that never answers does not keep the game from ending
  }
}

void DispatcherVoice::Say(const std::string& words) {
  {
    std::lock_guard lock(line_->mutex);
    line_->waiting = words;
  }
  line_->wake.notify_all();
}

void DispatcherVoice::Cancel() {
  {
    std::lock_guard lock(line_->mutex);
    line_->waiting.reset();
    line_->cancel = true;
  }
  line_->wake.notify_all();
}

std::string DispatcherVoice::Trouble() const {
  std::lock_guard lock(line_->mutex);
  return line_->trouble;
}

void DispatcherVoice::Line::Speak() {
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
  std::unique_lock lock(mutex);
  if (connection == nullptr) {
    trouble = kUnreachable;
  } else {
    while (true) {
      wake.wait(lock, [&] { return ending || cancel || waiting; });
      if (ending) break;
      const bool cut = cancel;
      std::optional<std::string> words = std::move(waiting);
      cancel = false;
      waiting.reset();
      lock.unlock();
      bool answered = !cut || spd_cancel(connection) == 0;
      if (answered && words) answered = spd_say(connection, SPD_TEXT, words->c_str()) >= 0;
      lock.lock();
      if (!answered) {
        trouble = kGone;
        break;
      }
    }
    lock.unlock();
    spd_close(connection);
    lock.lock();
  }
  ended = true;
  wake.notify_all();
}

}  // namespace platform
