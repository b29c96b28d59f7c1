// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the terminal key decoder with bytes as a terminal might send them,
// read in fuzzer-chosen pieces with fuzzer-chosen pauses between reads.
//
// Input: a flags byte (bit 0: UTF-8 terminal, bits 1 and 2: stream mode), the escape
// delay in ms, then records. A record byte below 0x80 is a read of that many
// following bytes; 0x80 | n is a pause of 2n ms, after which the decoder
// settles. In stream mode a length byte n follows the header; the next n
// bytes start one long unbroken stream and the rest, repeated, go on with it.
//
// Checked: every key is one a PC keyboard can give; reading a piece in one
// call or byte by byte decodes alike; Settle acts exactly when the Escape
// deadline has passed; the decoder's heap use stays bounded however long a
// sequence runs; and afterwards it is back in step, decoding the next keys.
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.h"
#include "platform/frontends/terminal/key_decoder.h"
#include "platform/frontends/terminal/key_sequences.h"

namespace {

using platform::KeyEvent;
using platform::terminal::KeyDecoder;
using Clock = KeyDecoder::Clock;
using std::chrono::milliseconds;

[[noreturn]] void Fail(const char* what, const KeyEvent* key = nullptr) {
  if (key != nullptr) {
    std::fprintf(stderr, "key decoder: %s (extended %d, code %d)\n", what, key->extended, key->code);
  } else {
    std::fprintf(stderr, "key decoder: %s\n", what);
  }
  std::abort();
}

void Check(bool ok, const char* what, const KeyEvent* key = nullptr) {
  if (!ok) Fail(what, key);
}

// The extended keys of the PC keyboard (BIOS scan codes after the 0): Ctrl-2,
// Shift-Tab, Alt with letters, F1-F10, the cursor and editing keys, their
// Shift, Ctrl and Alt variants, Alt with the top row, and F11-F12 with theirs.
std::bitset<256> PcScanCodes() {
  std::bitset<256> codes;
  auto span = [&](int from, int to) {
    for (int c = from; c <= to; ++c) codes.set(static_cast<std::size_t>(c));
  };
  span(3, 3);
  span(15, 25);
  span(30, 38);
  span(44, 50);
  span(59, 68);
  for (int c : {71, 72, 73, 75, 77, 79, 80, 81, 82, 83}) span(c, c);
  span(84, 140);
  return codes;
}

// Every scan code the decoder's tables can name, plus Ctrl-Space's.
std::bitset<256> TableScanCodes() {
  namespace t = platform::terminal;
  std::bitset<256> codes;
  auto add = [&](std::optional<KeyEvent> key) {
    if (key && key->extended) codes.set(key->code);
  };
  add(KeyEvent::Extended(3));
  for (int n = 0; n <= 1000; ++n) add(t::TildeKey(n));
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    add(t::CsiLetterKey(ch));
    add(t::Ss3Key(ch));
    add(t::LinuxConsoleKey(ch));
    add(t::AltKey(ch));
  }
  return codes;
}

std::bitset<256> g_scan_codes;

void CheckKey(const KeyEvent& key) {
  if (key.extended) {
    Check(g_scan_codes.test(key.code), "an extended key with a scan code no table gives", &key);
  } else {
    // 0 announces an extended key, the break chord is no key, DEL reads as Backspace.
    Check(key.code != 0 && key.code != platform::terminal::kBreakChord && key.code != 0x7F,
          "a character the PC keyboard does not give", &key);
  }
}

// Live heap bytes, as the sanitizer's allocator counts them.
std::size_t HeapBytes() { return __sanitizer_get_current_allocated_bytes(); }

// What a decoder may keep between reads once its keys are taken: its
// sequence buffer, the key queue's block map and one block, with slack.
constexpr std::size_t kDecoderHeapBound = 8 * 1024;

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::string_view Bytes(std::size_t n) {
    n = std::min(n, size_ - at_);
    const std::string_view s(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return s;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Takes every key from both decoders, which must agree key for key.
void DrainAlike(KeyDecoder& a, KeyDecoder& b) {
  for (;;) {
    const std::optional<KeyEvent> ka = a.NextKey();
    const std::optional<KeyEvent> kb = b.NextKey();
    Check(ka.has_value() == kb.has_value(), "a read in one piece and byte by byte gave different key counts");
    if (!ka) break;
    Check(*ka == *kb, "a read in one piece and byte by byte gave different keys", &*ka);
    CheckKey(*ka);
  }
  Check(a.BreakSeen() == b.BreakSeen(), "a read in one piece and byte by byte differ on the break");
  Check(a.KeyReportsAnswered() == b.KeyReportsAnswered(),
        "a read in one piece and byte by byte differ on the key reports' answer");
  Check(a.SettleDeadline() == b.SettleDeadline(), "a read in one piece and byte by byte differ on a waiting Escape");
}

void Drain(KeyDecoder& d) {
  while (auto key = d.NextKey()) CheckKey(*key);
}

// Settles at now and checks that it did its work exactly when due.
void SettleChecked(KeyDecoder& d, Clock::time_point now) {
  const auto deadline = d.SettleDeadline();
  const bool had_keys = d.HasKey();
  d.Settle(now);
  if (!deadline || now < *deadline) {
    Check(d.HasKey() == had_keys, "Settle gave a key before any Escape was due");
    Check(d.SettleDeadline() == deadline, "Settle changed a deadline not yet reached");
  } else {
    Check(!d.SettleDeadline(), "an Escape still waits after its deadline passed");
  }
}

// Once everything waiting has settled, a letter, a cursor key and a letter
// decode as themselves: no state is left over that swallows or garbles them.
void CheckBackInStep(KeyDecoder& d, Clock::time_point now) {
  now += std::chrono::hours(1);
  SettleChecked(d, now);
  Drain(d);
  d.Feed("x\x1b[Ax", now);
  const std::array<KeyEvent, 3> expected = {KeyEvent::Char('x'), KeyEvent::Extended(platform::scan::kUp),
                                            KeyEvent::Char('x')};
  for (const KeyEvent& want : expected) {
    const auto got = d.NextKey();
    Check(got.has_value(), "keys after the input were lost");
    Check(*got == want, "keys after the input decoded wrongly", &*got);
  }
  Check(!d.HasKey(), "keys after the input gave extra keys");
  Check(!d.SettleDeadline(), "a complete sequence left an Escape waiting");
}

void RunRecords(Reader& in, milliseconds delay, bool utf8) {
  const std::size_t heap_before = HeapBytes();
  KeyDecoder whole(delay, utf8);
  KeyDecoder bytewise(delay, utf8);
  Clock::time_point now{};
  while (!in.Done()) {
    const std::uint8_t record = in.Byte();
    if (record < 0x80) {
      const std::string_view piece = in.Bytes(record);
      whole.Feed(piece, now);
      for (char c : piece) bytewise.Feed(std::string_view(&c, 1), now);
    } else {
      now += milliseconds(2 * (record & 0x7F));
      SettleChecked(whole, now);
      SettleChecked(bytewise, now);
    }
    DrainAlike(whole, bytewise);
    Check(HeapBytes() <= heap_before + 2 * (sizeof(KeyDecoder) + kDecoderHeapBound),
          "the decoders hold more memory than their bound");
  }
  CheckBackInStep(whole, now);
}

// The start, then the pattern repeated, 16 KiB read together 512 bytes a read
// as the terminal console reads: memory stays bounded and keys after it decode.
void RunStream(std::string_view start, std::string_view pattern, milliseconds delay, bool utf8) {
  if (pattern.empty()) return;
  constexpr std::size_t kStreamBytes = 16 * 1024, kReadBytes = 512;
  std::string read;
  read.reserve(kReadBytes);
  const std::size_t heap_before = HeapBytes();
  KeyDecoder d(delay, utf8);
  const Clock::time_point now{};
  d.Feed(start, now);
  Drain(d);
  std::size_t at = 0;
  for (std::size_t sent = 0; sent < kStreamBytes; sent += kReadBytes) {
    read.clear();
    while (read.size() < kReadBytes) {
      read += pattern[at];
      at = (at + 1) % pattern.size();
    }
    d.Feed(read, now);
    Drain(d);
    Check(HeapBytes() <= heap_before + sizeof(KeyDecoder) + kDecoderHeapBound,
          "a long stream grew the decoder past its bound");
  }
  CheckBackInStep(d, now);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The locale decoder (a terminal that is not UTF-8) sees multibyte text.
  std::setlocale(LC_ALL, "C.UTF-8");
  g_scan_codes = TableScanCodes();
  const std::bitset<256> pc = PcScanCodes();
  for (std::size_t c = 0; c < 256; ++c) {
    if (g_scan_codes.test(c) && !pc.test(c)) {
      std::fprintf(stderr, "key decoder: the key tables name scan code %zu, which no PC key has\n", c);
      std::abort();
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  const std::uint8_t flags = in.Byte();
  const milliseconds delay(in.Byte());
  const bool utf8 = (flags & 1) != 0;
  if ((flags & 6) == 6) {
    const std::string_view start = in.Bytes(in.Byte());
    RunStream(start, in.Bytes(256), delay, utf8);
  } else {
    RunRecords(in, delay, utf8);
  }
  return 0;
}
