#!/bin/bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The game's cost while it waits for a key, on a desktop's sound server: a
# PulseAudio server of its own (user mode, a null sink standing in for the
# sound card, suspended when idle as a desktop's is). For the terminal (in
# tmux) and the window (on Xvfb), at the set-up screen before any sound and
# at the rules after sounds, the CPU of the game (all its threads) and of the
# sound server as shares of one core, side by side, and the streams open on
# the server. Then the speaker alone (bench/speaker_idle_bench.cpp): its
# cost, and how long a tone waits for the device to open.
# Usage: bench/sound_bench.sh [seconds per measurement, default 20]
# Builds an optimised, unsanitised game in build/sound-bench (or $BENCH_BUILD).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD:-$root/build/sound-bench}
seconds=${1:-20}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DLEXIBRAVO_SANITIZE=OFF \
  -DLEXIBRAVO_TESTS=OFF -DLEXIBRAVO_BENCH=ON >/dev/null
cmake --build "$build" --target lexibravo speaker_idle_bench >/dev/null
game=$build/src/app/lexibravo

work=$(mktemp -d)
pids=()
cleanup() {
  tmux -L lexi-sound-bench kill-server 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The sound server, its state in $work.
HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work pulseaudio -n --daemonize=no --use-pid-file=no \
  --exit-idle-time=-1 --log-level=error --load="module-null-sink sink_name=card" \
  --load="module-suspend-on-idle timeout=5" \
  --load="module-native-protocol-unix auth-anonymous=1 socket=$work/native" &
server=$!
pids+=("$server")
export PULSE_SERVER=unix:$work/native SDL_AUDIODRIVER=pulseaudio
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
streams() { pactl list short sink-inputs | wc -l; }

# measure NAME GAME_PID: CPU of the game and of the server over $seconds.
measure() {
  local game0 server0 game1 server1
  game0=$(ticks "$2") server0=$(ticks "$server")
  sleep "$seconds"
  game1=$(ticks "$2") server1=$(ticks "$server")
  awk -v name="$1" -v g=$((game1 - game0)) -v s=$((server1 - server0)) -v hz="$(getconf CLK_TCK)" \
    -v t="$seconds" -v n="$(streams)" -v sink="$(pactl list short sinks | awk '{ print $NF }')" \
    'BEGIN { printf "%-42s %7.2f %% %9.2f %% %9.2f %%   %d, card %s\n", name, 100 * g / hz / t, 100 * s / hz / t,
             100 * (g + s) / hz / t, n, sink }'
}

echo "sound bench: ${seconds} s a measurement, $(nproc) cores, $(pulseaudio --version)"
printf "%-42s %9s %11s %11s   %s\n" "" "game" "server" "together" "streams open"

# The terminal, in tmux.
tmux_() { tmux -L lexi-sound-bench "$@"; }
wait_text() {
  for _ in $(seq 200); do
    tmux_ capture-pane -p -t run | grep -q "$1" && return 0
    sleep 0.05
  done
  echo "never showed: $1" >&2
  return 1
}
tmux_ -f /dev/null new-session -d -s run -x 80 -y 25 \
  "exec env LANG=C.UTF-8 PULSE_SERVER=$PULSE_SERVER SDL_AUDIODRIVER=pulseaudio '$game' --terminal"
pid=$(tmux_ display -p -t run '#{pane_pid}')
wait_text "Color or Monochrome"
sleep 1
measure "terminal, set-up screen, before any sound" "$pid"
tmux_ send-keys -t run c
wait_text "sound ON"
tmux_ send-keys -t run y
wait_text "Version 1"
tmux_ send-keys -t run Space
wait_text "Good luck and have fun"
sleep 2
measure "terminal, rules, after sounds" "$pid"
tmux_ kill-server

# The window, on a virtual X server.
exec 3< <(Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp 4>&1 2>/dev/null)
read -r display <&3
export DISPLAY=:$display
"$game" --window &
pid=$!
pids+=("$pid")
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
xdotool mousemove --window "$window" 20 20
sleep 2
measure "window, set-up screen, before any sound" "$pid"
xdotool key --delay 300 c y
sleep 3
xdotool key space
sleep 3
measure "window, rules, after sounds" "$pid"
kill "$pid"
pkill -f "Xvfb -displayfd 4" || true

# The speaker alone, with the sink kept at a card's pace by a recorder of
# low latency: left to itself a null sink renders in blocks of two seconds,
# which would make a tone wait for them.
parec --device=card.monitor --latency-msec=10 >/dev/null 2>&1 &
pids+=("$!")
sleep 2
echo
echo "the speaker alone (CPU of its process):"
"$build/bench/speaker_idle_bench" 5 20
