// SPDX-License-Identifier: GPL-2.0-or-later
// Small fixed-capacity types of the program's data: a length-counted string of
// single code page 437 bytes that cuts what does not fit, and a 1-based array.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

namespace lexibravo {

template <std::size_t Capacity>
class ShortString {
 public:
  ShortString() = default;
  ShortString(std::string_view text) { Assign(text); }  // NOLINT: assigned like a string
  ShortString& operator=(std::string_view text) {
    Assign(text);
    return *this;
  }
  ShortString& operator+=(std::string_view text) {
    std::size_t n = std::min(text.size(), Capacity - length_);
    text.copy(bytes_.data() + length_, n);
    length_ += n;
    return *this;
  }
  std::string_view View() const { return {bytes_.data(), length_}; }
  operator std::string_view() const { return View(); }  // NOLINT
  std::size_t Length() const { return length_; }
  bool Empty() const { return length_ == 0; }
  static constexpr std::size_t kCapacity = Capacity;
  friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }

 private:
  void Assign(std::string_view text) {
    length_ = std::min(text.size(), Capacity);
    text.copy(bytes_.data(), length_);
  }
  std::array<char, Capacity> bytes_{};
  std::size_t length_ = 0;
};

// An array indexed First..First+N-1, as the program's tables are numbered.
template <typename T, int N, int First = 1>
class OneBased {
 public:
  T& operator[](int i) {
    assert(i >= First && i < First + N);
    return items_[static_cast<std::size_t>(i - First)];
  }
  const T& operator[](int i) const {
    assert(i >= First && i < First + N);
    return items_[static_cast<std::size_t>(i - First)];
  }
  static constexpr int kFirst = First;
  static constexpr int kLast = First + N - 1;
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::array<T, N> items_{};
};

}  // namespace lexibravo
