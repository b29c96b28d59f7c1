// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/terminal/fake_terminal.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <stdexcept>

#include "platform/cp437.h"

namespace platform::terminal {
namespace {

// libvterm reports cursor visibility and shape only through this callback, so they are copied into
// the emulator's public fields. Returning 1 accepts the property.
int OnTermProp(VTermProp prop, VTermValue* value, void* user) {
  auto* emulator = static_cast<Emulator*>(user);
  if (prop == VTERM_PROP_CURSORVISIBLE) emulator->cursor_visible = value->boolean != 0;
  if (prop == VTERM_PROP_CURSORSHAPE) emulator->cursor_shape = value->number;
  return 1;
}

VTermScreenCallbacks Callbacks() {
  VTermScreenCallbacks callbacks = {};
  callbacks.settermprop = OnTermProp;
  return callbacks;
}

// libvterm keeps a pointer to the callback table, so the table is a namespace-scope constant that
// outlives every screen.
const VTermScreenCallbacks kCallbacks = Callbacks();

}  // namespace

// UTF-8 is switched on before any output is replayed, so multibyte glyphs from the console arrive
// as single characters.
Emulator::Emulator(int rows, int columns) : vt_(vterm_new(rows, columns)) {
  vterm_set_utf8(vt_, 1);
  screen_ = vterm_obtain_screen(vt_);
  vterm_screen_set_callbacks(screen_, &kCallbacks, this);
  vterm_screen_reset(screen_, 1);
}

Emulator::~Emulator() { vterm_free(vt_); }

void Emulator::Write(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

void Emulator::Resize(int rows, int columns) { vterm_set_size(vt_, rows, columns); }

VTermScreenCell Emulator::CellAt(int row, int column) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
  return cell;
}

// A cell that was never written or was erased has chars[0] zero. Reading it as a space lets
// RowText and the tests compare text directly.
char32_t Emulator::GlyphAt(int row, int column) const {
  const std::uint32_t c = CellAt(row, column).chars[0];
  return c == 0 ? U' ' : static_cast<char32_t>(c);
}

// The width comes from libvterm at each call, so RowText follows a Resize.
std::string Emulator::RowText(int row) const {
  int rows = 0, columns = 0;
  vterm_get_size(vt_, &rows, &columns);
  std::string text;
  for (int column = 0; column < columns; ++column) AppendUtf8(text, GlyphAt(row, column));
  return text;
}

VTermPos Emulator::Cursor() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos;
}

// The console writes into a temporary file instead of a terminal. It reads keys from the read end
// of a pipe that Type writes into.
FakeTerminal::FakeTerminal(const FakeTerminalSetup& setup)
    : out_(std::tmpfile()), emulator_(setup.rows, setup.columns) {
  // The terminal's characters are UTF-8 for curses only under a UTF-8 locale.
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) throw std::runtime_error("no C.UTF-8 locale");
  if (out_ == nullptr || pipe(keys_) != 0) throw std::runtime_error("no file or pipe for the fake terminal");
  in_ = fdopen(keys_[0], "r");
  TerminalOptions options;
  options.out = out_;
  options.in = in_;
  options.term = setup.term;
  options.colorterm = setup.colorterm;
  options.fixed_size = std::make_pair(setup.rows, setup.columns);
  options.utf8 = setup.utf8;
  // A file has no size to ask for: curses takes it from the environment.
  setenv("LINES", std::to_string(setup.rows).c_str(), 1);
  setenv("COLUMNS", std::to_string(setup.columns).c_str(), 1);
  // LINES and COLUMNS are set only while the frontend is being constructed.
  frontend_ = std::make_unique<TerminalFrontend>(options);
  unsetenv("LINES");
  unsetenv("COLUMNS");
  console_ = std::make_unique<Console>(*frontend_);
}

// The console is destroyed before the frontend it uses, and both before the streams they use. The
// write end is closed only if Hangup has not closed it already.
FakeTerminal::~FakeTerminal() {
  console_.reset();
  frontend_.reset();
  std::fclose(in_);
  if (keys_[1] >= 0) close(keys_[1]);
  std::fclose(out_);
}

// fflush first pushes the console's buffered output into the file. pread reads from read_offset_
// without moving the file position the console writes at, and advancing the offset makes each call
// return only the newer bytes.
std::string FakeTerminal::NewOutput() {
  std::fflush(out_);
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = pread(fileno(out_), buffer, sizeof buffer, read_offset_)) > 0) {
    bytes.append(buffer, static_cast<std::size_t>(n));
    read_offset_ += n;
  }
  return bytes;
}

void FakeTerminal::FlushAndReplay() {
  frontend_->Flush(console_->Screen());
  Replay();
}

// A short write throws rather than losing typed keys.
void FakeTerminal::Type(std::string_view bytes) {
  if (write(keys_[1], bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("typing into the fake terminal failed");
  }
}

// Closing the write end makes the frontend's reads see end of file; the -1 keeps the destructor
// from closing it twice.
void FakeTerminal::Hangup() {
  close(keys_[1]);
  keys_[1] = -1;
}

}  // namespace platform::terminal
