#!/usr/bin/env bash
# gui-calibration-bench.sh [BUILD_DIR] [DESK] [RUNS]
#
# A whole calibration from the GUI in real time (gui_calibration_bench): the
# program starts on a simulated desk (default: bench/desks/calibration.json,
# a Vindel monitor with an i1Display 3 on it) on an X test server, Calibrate
# is pressed on the main window's first display with the target of a first
# start (Photo Editing: D65, 140 cd/m2, gamma 2.2), and the program's windows
# are answered as a user would. Prints the command's and the job's wall time
# against the waits the program asks for plus the instrument's measuring time
# (aim: ratio <= 1.10), then the accuracy measured afterwards. Use a release
# build without sanitizers:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   ninja -C build/release gui_calibration_bench simdesk i1d3
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
desk=${2:-$root/bench/desks/calibration.json}
runs=${3:-1}

program=$build/bench/gui_calibration_bench
lib=$build/sim/libsimdesk.so
[[ -x "$program" ]] || { echo "no gui_calibration_bench in $build/bench" >&2; exit 2; }
[[ -f "$lib" ]] || { echo "no libsimdesk.so in $build/sim" >&2; exit 2; }

work=$(mktemp -d)
server=$work/x-server
cleanup() {
  "$root/tests/support/x-server/x-test-server" stop "$server" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

export SIMDESK_LIB=$lib
export QT_QPA_PLATFORM=xcb
for ((run = 1; run <= runs; ++run)); do
  echo "run $run"
  # Factory monitors, a fresh X server (ramps and profiles of no earlier run)
  # and a fresh readings log for every run.
  "$root/tests/support/x-server/x-test-server" start "$server" DUMMY0:1920x1080 >/dev/null
  export SIMDESK_STATE_DIR=$work/state-$run
  export SIMDESK_READINGS_LOG=$work/readings-$run.log
  "$root/tests/support/x-server/x-test-server" run "$server" -- \
    "$root/sim/simdesk-run" "$desk" -- "$program"
  "$root/tests/support/x-server/x-test-server" stop "$server" >/dev/null
done
