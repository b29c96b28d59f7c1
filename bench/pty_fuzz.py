#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Fuzzes the program on a pseudo-terminal, many runs in a bounded time.

Each run starts the program (by default the game, built with AddressSanitizer
and UndefinedBehaviorSanitizer in build/pty-fuzz) on a fresh 80 x 25
pseudo-terminal that is its controlling terminal, and types at it: random
bytes, valid and truncated escape sequences, kitty keyboard protocol reports
(the protocol's answer among them, so the program turns the protocol on),
valid and invalid UTF-8, overlong sequences, the game's own keys; now and then
the terminal is resized. Then it ends the program (the break chord Ctrl-\\, a
reported Ctrl+Pause, a signal, or the terminal hung up; the test card also by
q) while a storm of Ctrl-C, Ctrl-Z and Ctrl-\\ goes on typing: once the
program has given the terminal back its modes these raise real signals.

A run passes when the program exits with 0 or 255 (or 1 with a message, or
dies of the signal sent to end it once it had put back the handlers it found),
prints no sanitizer report, neither hangs nor stops, leaves the terminal's
modes exactly as they were (so ECHO and ICANON are on again), and takes back
the keyboard protocol it turned on.

Usage: bench/pty_fuzz.py [--seconds 180] [--runs N] [--seed S] [--storm CZ\\]
                         [--program PATH] [--demo] [--plain]
  --storm    the letters whose Ctrl chords storm at the end (default C, Z, \\)
  --demo     the terminal test card (tests/.../terminal_demo.cpp) instead
  --plain    an optimised build without sanitizers, in build/pty-fuzz-plain
  --program  a binary already built (the game, or the card with --demo)
Prints the figures; exits 1 when any run failed, and keeps each failing
run's input and output in build/pty-fuzz-failures/.
"""

import argparse
import collections
import fcntl
import os
import random
import select
import signal
import struct
import subprocess
import sys
import termios
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

VALID_SEQUENCES = [
    b"\x1b[A", b"\x1b[B", b"\x1b[C", b"\x1b[D", b"\x1bOA", b"\x1bOD", b"\x1b[1;5A", b"\x1b[1;2D",
    b"\x1b[H", b"\x1b[F", b"\x1b[1~", b"\x1b[4~", b"\x1b[2~", b"\x1b[3~", b"\x1b[5~", b"\x1b[6~",
    b"\x1bOP", b"\x1bOS", b"\x1b[11~", b"\x1b[15~", b"\x1b[21~", b"\x1b[23~", b"\x1b[24~", b"\x1b[Z",
    b"\x1b[[A", b"\x1b[[E", b"\x1bx", b"\x1bQ", b"\x1b1", b"\x1b=", b"\x1bOq", b"\x1bOM", b"\x1b\x1b",
]
KITTY_REPORTS = [
    b"\x1b[?1u", b"\x1b[?0u", b"\x1b[?31u", b"\x1b[97u", b"\x1b[97;5u", b"\x1b[97;3u", b"\x1b[27u",
    b"\x1b[13u", b"\x1b[49u", b"\x1b[50;1u", b"\x1b[57362u", b"\x1b[27;5;97~", b"\x1b[233u",
    b"\x1b[1089u", b"\x1b[9731u", b"\x1b[1114112u", b"\x1b[92;5u", b"\x1b[99;5u", b"\x1b[122;5u",
    b"\x1b[97;1:3u", b"\x1b[97:65;2u", b"\x1b[;u", b"\x1b[u",
]
BROKEN_UTF8 = [
    b"\xc3", b"\xe2\x94", b"\xf0\x9f\x98", b"\xff", b"\xfe", b"\x80", b"\x80\xbf", b"\xc0\xaf",
    b"\xed\xa0\x80", b"\xf4\x90\x80\x80", b"\xf8\x88\x80\x80\x80", b"\xc3\x1b[A", b"\xe2A",
]
GOOD_UTF8 = ["é", "Ç", "ü", "─", "█", "░", "π", "€", "😀", "∞", "½"]
OTHER_SEQUENCES = [
    b"\x1b]0;title\x07", b"\x1b]11;rgb:0000/0000/0000\x1b\\", b"\x1bP1$r0m\x1b\\", b"\x1b[?62;4c",
    b"\x1b[24;80R", b"\x1b[200~paste\x1b[201~", b"\x1b[M !!", b"\x1b[<0;10;5M", b"\x1b[I", b"\x1b[O",
]
GAME_KEYS = b"cmyn 1234 qQyY\r"
SIZES = [(25, 80), (25, 80), (30, 100), (50, 132), (24, 80), (20, 60)]
SANITIZER_MARKS = [b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:", b"Sanitizer:DEADLYSIGNAL"]
PUSH_KEY_REPORTS, POP_KEY_REPORTS = b"\x1b[>1u", b"\x1b[<u"


def build(args):
    """The program to run, built unless given."""
    if args.program:
        return os.path.abspath(args.program)
    folder = os.path.join(ROOT, "build", "pty-fuzz-plain" if args.plain else "pty-fuzz")
    options = ["-DCMAKE_BUILD_TYPE=Release", "-DLEXIBRAVO_SANITIZE=OFF"] if args.plain else [
        "-DCMAKE_BUILD_TYPE=RelWithDebInfo", "-DLEXIBRAVO_SANITIZE=ON"]
    options.append("-DLEXIBRAVO_TESTS=" + ("ON" if args.demo else "OFF"))
    generator = ["-G", "Ninja"] if subprocess.run(["sh", "-c", "command -v ninja"], capture_output=True).returncode == 0 else []
    subprocess.run(["cmake", "-S", ROOT, "-B", folder, *generator, *options], check=True, stdout=subprocess.DEVNULL)
    target = "terminal_demo" if args.demo else "lexibravo"
    subprocess.run(["cmake", "--build", folder, "-j2", "--target", target], check=True, stdout=subprocess.DEVNULL)
    return os.path.join(folder, "tests", "terminal_demo") if args.demo else os.path.join(folder, "src", "app", "lexibravo")


def noise(rng, length):
    """Random bytes; the break chord only rarely, so that runs last a while."""
    data = bytearray(rng.randrange(256) for _ in range(length))
    for i, byte in enumerate(data):
        if byte == 0x1C and rng.random() < 0.9:
            data[i] = 0x1D
    return bytes(data)


def piece(rng, demo):
    """One burst of typing."""
    kind = rng.random()
    if kind < 0.14:
        if kind < 0.10:
            text = bytearray(rng.choice(range(0x20, 0x7F)) for _ in range(rng.randint(1, 48)))
            for _ in range(rng.randint(0, 8)):
                text[rng.randrange(len(text))] = noise(rng, 1)[0]
        else:
            text = noise(rng, rng.randint(1, 16))
        # The test card ends at q: that is one of the endings, not noise.
        return bytes(text).replace(b"q", b"Q") if demo else bytes(text)
    if kind < 0.32:
        return rng.choice(VALID_SEQUENCES)
    if kind < 0.42:
        whole = rng.choice(VALID_SEQUENCES + KITTY_REPORTS)
        return whole[:rng.randint(1, len(whole) - 1)]
    if kind < 0.55:
        return rng.choice(KITTY_REPORTS)
    if kind < 0.62:
        return rng.choice(BROKEN_UTF8)
    if kind < 0.67:
        return rng.choice(GOOD_UTF8).encode()
    if kind < 0.71:
        return b"\x1b[" + b"1;" * rng.randint(30, 400) + rng.choice([b"A", b"u", b"~", b"", b"x"])
    if kind < 0.75:
        return rng.choice(OTHER_SEQUENCES)
    keys = GAME_KEYS.replace(b"q", b"") if demo else GAME_KEYS
    return bytes(rng.choice(keys) for _ in range(rng.randint(1, 6)))


class Run:
    def __init__(self, program, demo, storm, rng, failures_dir, number):
        self.program, self.demo, self.storm, self.rng = program, demo, storm, rng
        self.failures_dir, self.number = failures_dir, number
        self.typed = bytearray()
        self.output = bytearray()
        self.errors = bytearray()
        self.status = None
        self.written = 0
        self.late_signal = False

    def start(self):
        self.master, self.slave = os.openpty()
        fcntl.ioctl(self.slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        # A signal key would otherwise throw away output not yet read, such as
        # the program's last words to the terminal; the modes the program
        # gives back keep this.
        modes = termios.tcgetattr(self.slave)
        modes[3] |= termios.NOFLSH
        termios.tcsetattr(self.slave, termios.TCSANOW, modes)
        self.modes_before = termios.tcgetattr(self.slave)
        err_read, err_write = os.pipe()
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "ESCDELAY")}
        env["TERM"] = self.rng.choice(["xterm-256color", "xterm-256color", "xterm", "screen-256color", "linux", "vt220"])
        env["LANG"] = env["LC_ALL"] = self.rng.choice(["C.UTF-8", "C.UTF-8", "C"])
        if self.rng.random() < 0.2:
            env["ESCDELAY"] = str(self.rng.choice([1, 10, 100, 0, -5]))
        env.setdefault("ASAN_OPTIONS", "detect_leaks=1")
        self.env = env
        argv = [self.program] + ([] if self.demo else ["--terminal"])
        status_read, status_write = os.pipe()
        shell = os.fork()
        if shell == 0:
            # A shell's part: lead the session and run the program in the
            # foreground in a process group of its own, which Ctrl-Z can
            # stop (an orphaned group could ignore it), reporting how it ended.
            try:
                quiet = (signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGTSTP, signal.SIGTTOU, signal.SIGTTIN)
                for sig in quiet:
                    signal.signal(sig, signal.SIG_IGN)
                os.close(self.master)
                os.close(err_read)
                os.close(status_read)
                os.setsid()
                fcntl.ioctl(self.slave, termios.TIOCSCTTY, 0)
                pid = os.fork()
                if pid == 0:
                    try:
                        os.setpgid(0, 0)
                        os.tcsetpgrp(self.slave, os.getpid())
                        for sig in quiet:
                            signal.signal(sig, signal.SIG_DFL)
                        os.dup2(self.slave, 0)
                        os.dup2(self.slave, 1)
                        os.dup2(err_write, 2)
                        os.closerange(3, 1024)
                        os.execve(self.program, argv, env)
                    finally:
                        os._exit(127)
                os.close(err_write)
                try:
                    os.setpgid(pid, pid)
                except OSError:
                    pass
                os.write(status_write, f"pid {pid}\n".encode())
                while True:
                    _, status = os.waitpid(pid, os.WUNTRACED)
                    if os.WIFSTOPPED(status):
                        os.write(status_write, f"stopped {os.WSTOPSIG(status)}\n".encode())
                        os.kill(pid, signal.SIGKILL)
                    elif os.WIFSIGNALED(status):
                        os.write(status_write, f"signal {os.WTERMSIG(status)}\n".encode())
                        break
                    else:
                        os.write(status_write, f"exit {os.WEXITSTATUS(status)}\n".encode())
                        break
            finally:
                os._exit(0)
        os.close(err_write)
        os.close(status_write)
        self.shell, self.err, self.status_pipe = shell, err_read, status_read
        self.status_text = b""
        while b"\n" not in self.status_text:
            chunk = os.read(self.status_pipe, 64)
            if not chunk:
                raise RuntimeError("the program did not start")
            self.status_text += chunk
        line, self.status_text = self.status_text.split(b"\n", 1)
        self.pid = int(line.split()[1])
        os.set_blocking(self.master, False)
        os.set_blocking(self.err, False)
        os.set_blocking(self.status_pipe, False)

    def drain(self, wait=0.0):
        """Reads what the program wrote, for up to wait seconds."""
        fds = [fd for fd in (self.master, self.err) if fd is not None]
        if not fds:
            return
        ready, _, _ = select.select(fds, [], [], wait)
        for fd in ready:
            try:
                data = os.read(fd, 65536)
            except OSError:
                data = b""
            if fd == self.err:
                if data:
                    self.errors += data
                else:
                    os.close(self.err)
                    self.err = None
            elif data:
                self.output += data

    def type(self, data):
        """Types data, as far as the terminal takes it."""
        if self.master is None:
            return
        self.typed += data
        sent = 0
        deadline = time.monotonic() + 0.5
        while sent < len(data) and time.monotonic() < deadline:
            try:
                sent += os.write(self.master, data[sent:])
            except BlockingIOError:
                self.drain(0.005)
            except OSError:
                break
        self.written += sent

    def poll(self):
        """True once the program has ended (or stopped): the shell's report."""
        if self.status is not None:
            return True
        try:
            self.status_text += os.read(self.status_pipe, 256)
        except BlockingIOError:
            pass
        if b"\n" not in self.status_text:
            return False
        kind, value = self.status_text.split(b"\n", 1)[0].split()
        self.status = (kind.decode(), int(value))
        os.set_blocking(self.status_pipe, True)
        while os.read(self.status_pipe, 256):  # the shell's last words, then it ends
            pass
        os.waitpid(self.shell, 0)
        return True

    def pause(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end and not self.poll():
            self.drain(min(0.01, max(0.0, end - time.monotonic())))

    def await_raw_mode(self):
        """Waits until the program has taken the terminal; keys typed before
        that would meet the shell's modes, not the program."""
        deadline = time.monotonic() + 10
        while termios.tcgetattr(self.slave)[3] & termios.ICANON and time.monotonic() < deadline:
            if self.poll():
                return
            self.drain(0.01)

    def play(self, seconds):
        self.await_raw_mode()
        end = time.monotonic() + seconds
        while time.monotonic() < end and not self.poll():
            if self.rng.random() < 0.03:
                rows, columns = self.rng.choice(SIZES)
                fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
            self.type(piece(self.rng, self.demo))
            self.pause(self.rng.choice([0, 0, 0, 0.001, 0.005, 0.02, 0.05]))

    def end(self):
        """Ends the program, if it still runs, amid a storm of signal keys."""
        endings = ["break chord", "reported break", "SIGTERM", "SIGINT", "SIGHUP", "hang-up"]
        if self.demo:
            endings.append("q")
        self.ending = self.rng.choice(endings) if not self.poll() else "by itself"
        if self.ending == "break chord":
            self.type(b"\x1c")
        elif self.ending == "reported break":
            self.type(b"\x1b[57362;5u")
        elif self.ending == "q":
            self.type(b"q")
        elif self.ending.startswith("SIG"):
            os.kill(self.pid, getattr(signal, self.ending))
        elif self.ending == "hang-up":
            os.close(self.master)
            self.master = None
        storm_until = time.monotonic() + self.rng.uniform(0.1, 1.0)
        while time.monotonic() < storm_until and self.master is not None:
            self.type(bytes(self.rng.choice(self.storm) for _ in range(self.rng.randint(1, 8))))
            self.drain(0.001)
        deadline = time.monotonic() + 20
        while not self.poll() and time.monotonic() < deadline:
            self.drain(0.01)
        if self.status is None:
            os.kill(self.pid, signal.SIGKILL)
            while not self.poll():
                time.sleep(0.01)
            self.status = ("hang", 0)
        while self.err is not None or (self.master is not None and select.select([self.master], [], [], 0)[0]):
            before = len(self.output) + len(self.errors)
            self.drain(0.05)
            if self.err is None and len(self.output) + len(self.errors) == before:
                break

    def verdict(self):
        """What went wrong, if anything: a list of (kind, detail)."""
        problems = []
        kind, value = self.status
        if kind == "hang":
            problems.append(("hang", "still running 20 s after the end"))
        elif kind == "stopped":
            problems.append(("stopped", f"stopped by signal {value}"))
        elif kind == "signal" and self.ending == signal.Signals(value).name:
            # Sent as the program was already ending, after it had put back
            # the handlers it found: what a shell would see too, and no fault.
            self.late_signal = True
        elif kind == "signal":
            problems.append(("crash", f"killed by {signal.Signals(value).name}"))
        elif value == 1 and not self.errors.strip():
            problems.append(("bad exit", "exit 1 without a message"))
        elif value not in (0, 1, 255):
            problems.append(("bad exit", f"exit {value}"))
        if any(mark in self.errors for mark in SANITIZER_MARKS):
            problems.append(("sanitizer", self.errors.decode(errors="replace")[:300]))
        # A terminal hung up is gone: nothing is left to give modes back to.
        if self.ending != "hang-up":
            modes_after = termios.tcgetattr(self.slave)
            lflag = modes_after[3]
            if not (lflag & termios.ECHO and lflag & termios.ICANON):
                problems.append(("raw terminal", "ECHO or ICANON left off"))
            elif modes_after != self.modes_before:
                problems.append(("modes changed", "the terminal's modes differ from before"))
        if self.ending != "hang-up" and self.output.count(PUSH_KEY_REPORTS) > self.output.count(POP_KEY_REPORTS):
            problems.append(("key reports left on", "the keyboard protocol was turned on and not off"))
        return problems

    def keep(self, problems):
        os.makedirs(self.failures_dir, exist_ok=True)
        stem = os.path.join(self.failures_dir, f"run{self.number}")
        with open(stem + ".typed", "wb") as f:
            f.write(self.typed)
        with open(stem + ".output", "wb") as f:
            f.write(self.output)
        with open(stem + ".txt", "w") as f:
            f.write(f"program {self.program}\nTERM={self.env['TERM']} LANG={self.env['LANG']} "
                    f"ESCDELAY={self.env.get('ESCDELAY', '')}\nending {self.ending}\nstatus {self.status}\n")
            for kind, detail in problems:
                f.write(f"{kind}: {detail}\n")
            f.write("stderr:\n" + self.errors.decode(errors="replace"))

    def close(self):
        for fd in (self.master, self.slave, self.err, self.status_pipe):
            if fd is not None:
                os.close(fd)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seconds", type=float, default=180)
    parser.add_argument("--runs", type=int, default=0, help="stop after this many runs (0: only the time bounds)")
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--storm", default="CZ\\")
    parser.add_argument("--program")
    parser.add_argument("--demo", action="store_true")
    parser.add_argument("--plain", action="store_true")
    args = parser.parse_args()
    program = build(args)
    seed = args.seed if args.seed is not None else random.randrange(1 << 31)
    rng = random.Random(seed)
    storm = [ord(letter.upper()) & 0x1F for letter in args.storm] or [0x03]
    failures_dir = os.path.join(ROOT, "build", "pty-fuzz-failures")
    if os.path.isdir(failures_dir):
        for name in os.listdir(failures_dir):
            os.remove(os.path.join(failures_dir, name))

    figures = collections.Counter()
    exits = collections.Counter()
    endings = collections.Counter()
    failed_runs = []
    start = time.monotonic()
    number = 0
    while time.monotonic() - start < args.seconds and (args.runs == 0 or number < args.runs):
        number += 1
        run = Run(program, args.demo, storm, rng, failures_dir, number)
        run.start()
        try:
            run.play(rng.uniform(0.1, 2.5))
            run.end()
            problems = run.verdict()
        finally:
            run.close()
        figures["bytes"] += run.written
        figures["key reports on"] += PUSH_KEY_REPORTS in run.output
        figures["late signal"] += run.late_signal
        exits[f"{run.status[0]} {run.status[1]}"] += 1
        endings[run.ending] += 1
        for kind, _ in problems:
            figures[kind] += 1
        if problems:
            failed_runs.append(number)
            run.keep(problems)
            print(f"run {number}: " + "; ".join(f"{k}: {d}" for k, d in problems), file=sys.stderr)
    seconds = time.monotonic() - start

    print(f"pty fuzz of {os.path.relpath(program, ROOT)}, seed {seed}, storm of Ctrl with {args.storm}: "
          f"{number} runs in {seconds:.0f} s, {figures['bytes']} bytes typed")
    print("  ends: " + ", ".join(f"{k} {v}" for k, v in sorted(endings.items())) +
          f"; the keyboard protocol turned on in {figures['key reports on']} runs")
    print("  exits: " + ", ".join(f"{k} {v}" for k, v in sorted(exits.items())) +
          f"; killed by the signal sent to end it, as it was ending anyway: {figures['late signal']}")
    print(f"  crashes {figures['crash']}, sanitizer reports {figures['sanitizer']}, hangs {figures['hang']}, "
          f"stopped {figures['stopped']}, bad exits {figures['bad exit']}, terminals left raw {figures['raw terminal']}, "
          f"modes changed {figures['modes changed']}, key reports left on {figures['key reports left on']}")
    if failed_runs:
        print(f"  failing runs kept in {os.path.relpath(failures_dir, ROOT)}: {failed_runs[:20]}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
