// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/frontends/window/display_open.h"

#include <fcntl.h>
#include <netdb.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform::window {
namespace {

// An unset variable becomes an empty string, which the callers take as "not named".
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// 0 when a stream socket at path (abstract when it starts with '\0') takes a
// connection, else errno.
int ConnectError(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Too-long paths fail before any socket is made. The zeroed address leaves a terminating zero
  // after a file path.
  if (path.size() >= sizeof address.sun_path) return ENAMETOOLONG;
  std::memcpy(address.sun_path, path.data(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return errno;
  // The length counts only the path's bytes, because for an abstract name every byte within the
  // length is part of the name.
  const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size());
  // Only connect's errno is kept; the descriptor is closed either way.
  const int error = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 ? 0 : errno;
  close(fd);
  return error;
}

std::string NothingListens(const std::string& path, int error) {
  return "nothing listens at " + path + " (" + std::strerror(error) + ")";
}

// Why nothing takes a connection at a TCP port on host, or nothing when
// something does.
std::optional<std::string> TcpUnreachable(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // The port goes to the lookup as a decimal service string, "6002" for display 2.
  const int lookup = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  if (lookup != 0) return "cannot find " + host + " (" + gai_strerror(lookup) + ")";
  // ECONNREFUSED stands when the lookup yields no addresses. The loop stops at the first address
  // that connects; otherwise each failure overwrites error, so the last address's reason is
  // reported.
  int error = ECONNREFUSED;
  for (const addrinfo* a = found; a != nullptr && error != 0; a = a->ai_next) {
    const int fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (fd < 0) {
      error = errno;
      continue;
    }
    error = connect(fd, a->ai_addr, a->ai_addrlen) == 0 ? 0 : errno;
    close(fd);
  }
  freeaddrinfo(found);
  if (error == 0) return std::nullopt;
  return NothingListens(host + " port " + std::to_string(port), error);
}

// The libraries' lines as one reason: "error: " prefixes, trailing stops and
// blank lines dropped.
std::string Tidy(const std::string& printed) {
  std::string reason;
  std::size_t start = 0;
  while (start < printed.size()) {
    // Both '\r' and '\n' end a line; a "\r\n" pair leaves an empty line between them, which is
    // skipped.
    std::size_t end = printed.find_first_of("\r\n", start);
    if (end == std::string::npos) end = printed.size();
    std::string line = printed.substr(start, end - start);
    start = end + 1;
    if (line.rfind("error: ", 0) == 0) line.erase(0, 7);
    while (!line.empty() && (line.back() == '.' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    if (line.empty()) continue;
    if (!reason.empty()) reason += "; ";
    reason += line;
  }
  return reason;
}

}  // namespace

DisplayNames DisplayNames::FromEnvironment() {
  return {Environment("DISPLAY"), Environment("WAYLAND_DISPLAY"), Environment("XDG_RUNTIME_DIR")};
}

std::string DisplayNames::Naming() const {
  std::string naming;
  if (!x11.empty()) naming = "DISPLAY=" + x11;
  // ":0" and "wayland-0" give "DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0"; a Wayland name alone gets
  // no " or ".
  if (!wayland.empty()) naming += (naming.empty() ? "" : " or ") + std::string("WAYLAND_DISPLAY=") + wayland;
  return naming;
}

std::optional<std::string> X11Unreachable(const std::string& display) {
  // [protocol/][host]:number[.screen]; "unix" and no host are this
  // machine's sockets, another host is reached by TCP.
  const std::size_t colon = display.rfind(':');
  // A name without a colon, ending in one, or starting with '/' (a path) is refused before
  // parsing.
  if (colon == std::string::npos || colon + 1 == display.size() || display[0] == '/') {
    return "not a display name (host:number)";
  }
  std::string host = display.substr(0, colon);
  // A protocol prefix such as "tcp/" is dropped, and "unix/:0" leaves an empty host, so it is
  // taken as local.
  if (const std::size_t slash = host.find('/'); slash != std::string::npos) host.erase(0, slash + 1);
  // A bracketed IPv6 host is unwrapped: "[::1]" becomes "::1".
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  // Without a dot, find returns npos and the length wraps to a huge count, so substr takes the
  // rest. "host:10.1" gives "10".
  const std::string number = display.substr(colon + 1, display.find('.', colon) - colon - 1);
  // At most five digits keeps std::stoi and 6000 + number within int.
  if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos) {
    return "not a display name (host:number)";
  }
  // A remote host is tried over TCP: "otherhost:3" gives port 6003, and no reason comes back when
  // it connects.
  if (!host.empty() && host != "unix") return TcpUnreachable(host, 6000 + std::stoi(number));
  // ":3" and "unix:3" both give /tmp/.X11-unix/X3.
  const std::string path = "/tmp/.X11-unix/X" + number;
  // The library tries the abstract socket of that name first, then the file.
  if (ConnectError(std::string(1, '\0') + path) == 0) return std::nullopt;
  const int error = ConnectError(path);
  if (error == 0) return std::nullopt;
  return NothingListens(path, error);
}

std::optional<std::string> WaylandUnreachable(const std::string& display, const std::string& runtime_dir) {
  std::string path = display;
  if (display.empty()) return "no display name";
  if (display[0] != '/') {
    if (runtime_dir.empty()) return "XDG_RUNTIME_DIR is not set";
    // A relative name resolves under the runtime folder: "wayland-0" becomes
    // "<runtime_dir>/wayland-0".
    path = runtime_dir + "/" + display;
  }
  const int error = ConnectError(path);
  if (error == 0) return std::nullopt;
  return NothingListens(path, error);
}

std::string OpenFailure(const DisplayNames& names, const std::string& printed) {
  const std::string said = Tidy(printed);
  // An unreachable socket's reason wins; otherwise what the libraries printed; and only when they
  // printed nothing, the fallback.
  const auto reason = [&](std::optional<std::string> unreachable, const std::string& refused) {
    if (unreachable) return *unreachable;
    return said.empty() ? refused : said;
  };
  std::vector<std::pair<std::string, std::string>> failures;
  if (!names.x11.empty()) {
    // A screen the server does not have fails the same way, in silence.
    const std::size_t dot = names.x11.find('.', names.x11.rfind(':'));
    // A name without a screen part means screen 0.
    const std::string screen = dot != std::string::npos ? names.x11.substr(dot + 1) : "0";
    failures.emplace_back("DISPLAY=" + names.x11,
                          reason(X11Unreachable(names.x11), screen == "0" ? "the display refused the connection"
                                                                          : "the display has no screen " + screen +
                                                                                " or refused the connection"));
  }
  if (!names.wayland.empty()) {
    failures.emplace_back("WAYLAND_DISPLAY=" + names.wayland,
                          reason(WaylandUnreachable(names.wayland, names.runtime_dir),
                                 "the display refused the connection"));
  }
  if (failures.empty()) return "cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY is not set)";
  if (failures.size() == 1) return "cannot open a window on " + failures[0].first + ": " + failures[0].second;
  // With both displays named, each failure is given in parentheses and joined by "nor".
  return "cannot open a window on " + failures[0].first + " (" + failures[0].second + ") nor on " +
         failures[1].first + " (" + failures[1].second + ")";
}

StderrCapture::StderrCapture() {
  // An anonymous in-memory file takes the text. If it cannot be made, nothing is captured and End
  // returns an empty string.
  memory_ = memfd_create("lexibravo-stderr", MFD_CLOEXEC);
  if (memory_ < 0) return;
  // The copy of the real stderr gets descriptor 3 or above, never one of the three standard ones,
  // and closes on exec.
  saved_ = fcntl(2, F_DUPFD_CLOEXEC, 3);
  // If either step fails, both are undone: stderr stays where it was and End returns nothing.
  if (saved_ < 0 || dup2(memory_, 2) < 0) {
    if (saved_ >= 0) close(saved_);
    saved_ = -1;
    close(memory_);
    memory_ = -1;
  }
}

std::string StderrCapture::End() {
  // saved_ below zero means nothing was captured or End already ran, so the destructor's End after
  // an explicit one does nothing.
  if (saved_ < 0) return {};
  // Stderr is restored before reading, so nothing written from here on goes into the memory file.
  dup2(saved_, 2);
  close(saved_);
  saved_ = -1;
  std::string text;
  char buffer[1024];
  ssize_t n;
  off_t offset = 0;
  // pread reads from offset 0 upward without moving the file position, which stderr's writes have
  // left at the end.
  while ((n = pread(memory_, buffer, sizeof buffer, offset)) > 0) {
    text.append(buffer, static_cast<std::size_t>(n));
    offset += n;
  }
  close(memory_);
  memory_ = -1;
  return text;
}

}  // namespace platform::window
