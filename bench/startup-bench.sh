#!/usr/bin/env bash
# startup-bench.sh [BUILD_DIR] [RUNS]
#
# Starts lumenvale on the simulated desk in real time on an X server of its
# own (Xorg with the dummy driver, one output per desk monitor) and reports,
# per run, the wall time from the start to the main window on the screen, the
# waits the program asked for up to then (from the stand-in's sleep log:
# the DDC/CI timing of the monitor detection, which no program can shorten),
# the time of our own (wall - waits), the aim for the wall time (1.10 x the
# waits + 500 ms), and the peak memory of the process (VmHWM) once the window is up and again when it is
# closed. Two desks, both with two monitors (a KV-2760 on I2C, a KV-3210U on
# USB): without a sensor (i2c-and-usb.json) and with an i1Display 3 on the
# first monitor (default.json), whose detection runs beside the monitors'.
# Use a release build without sanitizers (scripts/run makes one in
# build/release).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-5}

program=$build/src/app/lumenvale
lib=$build/sim/libsimdesk.so
[[ -x "$program" ]] || { echo "no lumenvale in $build" >&2; exit 2; }
[[ -f "$lib" ]] || { echo "no libsimdesk.so in $build/sim" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "xdotool is missing (scripts/install-deps --run)" >&2; exit 2; }

work=$(mktemp -d)
xserver=$work/x-server
cleanup() {
  "$root/tests/support/x-server/x-test-server" stop "$xserver" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
"$root/tests/support/x-server/x-test-server" start "$xserver" DUMMY0 DUMMY1 >/dev/null
export DISPLAY
DISPLAY=$(cat "$xserver/display")
export SIMDESK_LIB=$lib QT_QPA_PLATFORM=xcb

peak_kib() {
  awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0
}

printf '%-12s %4s %8s %9s %8s %9s %8s %11s\n' desk run "wall ms" "waits ms" "own ms" \
  "aim ms" "peak MB" "at exit MB"
for desk in i2c-and-usb default; do
  for ((run = 1; run <= runs; ++run)); do
    home=$work/home-$desk-$run
    log=$work/sleep-$desk-$run.log
    mkdir -p "$home"
    start=$(date +%s%N)
    HOME=$home SIMDESK_STATE_DIR=$work/state-$desk-$run SIMDESK_LOG=$log \
      "$root/sim/simdesk-run" "$root/sim/desks/$desk.json" -- "$program" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Lumenvale II$' >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || { echo "lumenvale ended early" >&2; exit 1; }
      sleep 0.005
    done
    end=$(date +%s%N)
    shown=$(peak_kib "$pid")
    waits_ns=$(awk '$2 == "sleep" { sum += $3 } END { printf "%.0f", sum }' "$log")
    # Let the launch check and the sensor question come up, then close.
    sleep 1
    final=$(peak_kib "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v d="$desk" -v r="$run" -v w="$((end - start))" -v s="$waits_ns" -v p="$shown" \
      -v f="$final" 'BEGIN {
      printf "%-12s %4d %8.0f %9.0f %8.0f %9.0f %8.1f %11.1f\n", d, r, w / 1e6, s / 1e6,
             (w - s) / 1e6, (1.10 * s) / 1e6 + 500, p / 1024, f / 1024 }'
  done
done
echo "aim: wall ms at most aim ms (1.10 x waits + 500); peak MB (VmHWM) under 150"
