// SPDX-License-Identifier: GPL-2.0-or-later
// A body run on a stack of its own, on the thread that resumes it: Resume
// runs the body until it suspends or ends, and Suspend, called by the body,
// returns to Resume's caller. Switching costs tens of nanoseconds, where a
// hand-over between threads costs two trips through the kernel's scheduler.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

class Fiber {
 public:
  // Thrown from Suspend once the fiber is being destroyed, so that the body's
  // stack unwinds and its destructors run. A body that catches it gets it
  // again at its next Suspend.
  struct Unwind {};

  // body must not let any exception but Unwind escape.
  Fiber(std::function<void()> body, std::size_t stack_bytes);
  // Unwinds a body that has not ended, then frees the stack. Never call it
  // from inside the body.
  ~Fiber();
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;

  void Resume();   // outside the body, before it ends
  void Suspend();  // inside the body

 private:
  struct Switcher;  // the stack and the two sides' saved states

  std::function<void()> body_;
  std::unique_ptr<Switcher> switcher_;
  bool inside_ = false;
  bool unwinding_ = false;
  bool ended_ = false;
};

}  // namespace platform
