// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/headless/fiber.h"

#include <cxxabi.h>

#include <boost/context/fiber.hpp>
#include <boost/context/protected_fixedsize_stack.hpp>
#include <cstddef>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define LEXI_FIBER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEXI_FIBER_ASAN 1
#endif
#endif

#ifdef LEXI_FIBER_ASAN
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform {
namespace ctx = boost::context;
namespace {

// AddressSanitizer must hear of every switch, or it takes frames on the other
// stack for overflows and unpoisons the wrong stack when something throws.
void StartSwitch(void** fake_stack_save, const void* bottom, std::size_t size) {
#ifdef LEXI_FIBER_ASAN
  __sanitizer_start_switch_fiber(fake_stack_save, bottom, size);
#else
  (void)fake_stack_save, (void)bottom, (void)size;
#endif
}

void FinishSwitch(void* fake_stack, const void** from_bottom, std::size_t* from_size) {
#ifdef LEXI_FIBER_ASAN
  __sanitizer_finish_switch_fiber(fake_stack, from_bottom, from_size);
#else
  (void)fake_stack, (void)from_bottom, (void)from_size;
#endif
}

// The C++ runtime keeps the exceptions in flight per thread (the Itanium
// ABI's stack of caught exceptions and count of uncaught ones). Each side of
// the switch keeps its own, as on a thread of its own: a body paused inside a
// handler must not lend its exception to the caller, nor the caller its own.
struct ExceptionState {
  void* caught;
  unsigned int uncaught;
};
constexpr std::size_t kExceptionStateBytes = offsetof(ExceptionState, uncaught) + sizeof(unsigned int);

ExceptionState SwapExceptionState(const ExceptionState& in) {
  void* globals = abi::__cxa_get_globals();
  ExceptionState out{};
  std::memcpy(&out, globals, kExceptionStateBytes);
  std::memcpy(globals, &in, kExceptionStateBytes);
  return out;
}

// Boost's stack with a guard page below it, so an overflow faults instead of
// writing over the heap. Its shadow is cleared before it is unmapped, so no
// poisoned frame haunts whatever is mapped there next.
class GuardedStack {
 public:
  explicit GuardedStack(std::size_t bytes) : stacks_(bytes) {}
  ctx::stack_context allocate() { return stacks_.allocate(); }
  void deallocate(ctx::stack_context& stack) noexcept {
#ifdef LEXI_FIBER_ASAN
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(stack.sp) - stack.size, stack.size);
#endif
    stacks_.deallocate(stack);
  }

 private:
  ctx::protected_fixedsize_stack stacks_;
};

}  // namespace

struct Fiber::Switcher {
  ctx::fiber body_side;    // where Resume goes on
  ctx::fiber caller_side;  // where Suspend and the end go back to
  const void* stack_bottom = nullptr;
  std::size_t stack_size = 0;
  const void* caller_bottom = nullptr;
  std::size_t caller_size = 0;
  void* caller_fake_stack = nullptr;
  void* body_fake_stack = nullptr;
  ExceptionState caller_exceptions{};
  ExceptionState body_exceptions{};
};

Fiber::Fiber(std::function<void()> body, std::size_t stack_bytes)
    : body_(std::move(body)), switcher_(std::make_unique<Switcher>()) {
  GuardedStack stacks(stack_bytes);
  ctx::stack_context stack = stacks.allocate();
  switcher_->stack_bottom = static_cast<char*>(stack.sp) - stack.size;
  switcher_->stack_size = stack.size;
  // Boost frees the stack on the caller's side once this returns.
  switcher_->body_side = ctx::fiber(
      std::allocator_arg, ctx::preallocated(stack.sp, stack.size, stack), std::move(stacks),
      [this](ctx::fiber&& caller) noexcept {
        Switcher& s = *switcher_;
        s.caller_side = std::move(caller);
        FinishSwitch(nullptr, &s.caller_bottom, &s.caller_size);
        if (!unwinding_) {
          try {
            body_();
          } catch (const Unwind&) {
          }
        }
        ended_ = true;
        StartSwitch(nullptr, s.caller_bottom, s.caller_size);  // this stack's frames are done with
        return std::move(s.caller_side);
      });
}

Fiber::~Fiber() {
  if (inside_) std::terminate();  // the body cannot free the stack it runs on
  if (ended_) return;
  unwinding_ = true;
  Resume();  // Suspend throws Unwind from now on, so the body ends
}

void Fiber::Resume() {
  if (inside_ || ended_) throw std::logic_error("the fiber is running or has ended");
  Switcher& s = *switcher_;
  inside_ = true;
  s.caller_exceptions = SwapExceptionState(s.body_exceptions);
  StartSwitch(&s.caller_fake_stack, s.stack_bottom, s.stack_size);
  s.body_side = std::move(s.body_side).resume();
  FinishSwitch(s.caller_fake_stack, nullptr, nullptr);
  s.body_exceptions = SwapExceptionState(s.caller_exceptions);
  inside_ = false;
}

void Fiber::Suspend() {
  if (!inside_) throw std::logic_error("suspending from outside the fiber");
  if (unwinding_) throw Unwind{};
  Switcher& s = *switcher_;
  StartSwitch(&s.body_fake_stack, s.caller_bottom, s.caller_size);
  s.caller_side = std::move(s.caller_side).resume();
  FinishSwitch(s.body_fake_stack, &s.caller_bottom, &s.caller_size);
  if (unwinding_) throw Unwind{};
}

}  // namespace platform
