// SPDX-License-Identifier: GPL-2.0-or-later
// Waiting in a test for something another thread or process brings about.
#pragma once

#include <chrono>
#include <thread>

namespace lexibravo::testing {

// Polls condition every 10 ms until it holds; false if it still does not
// after limit.
template <typename Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace lexibravo::testing
