#!/usr/bin/env bash
# calibration-bench.sh [BUILD_DIR] [DESK] [RUNS]
#
# Runs a whole calibration (gamma 2.2, D65, 120 cd/m2) in real time on a
# simulated desk (default: bench/desks/calibration.json, a Vindel monitor with
# an i1Display 3 on it): the program's monitor traffic through the stand-in,
# the simulated instrument program reading the patch from an X test server.
# calibration_bench prints the job's wall time against the waits it asks for
# plus the instrument's measuring time (a ratio near 1 means the engine adds
# next to nothing of its own), and the accuracy measured afterwards. Use a
# release build without sanitizers:
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   ninja -C build/release calibration_bench simdesk i1d3
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
desk=${2:-$root/bench/desks/calibration.json}
runs=${3:-1}

program=$build/bench/calibration_bench
lib=$build/sim/libsimdesk.so
[[ -x "$program" ]] || { echo "no calibration_bench in $build/bench" >&2; exit 2; }
[[ -f "$lib" ]] || { echo "no libsimdesk.so in $build/sim" >&2; exit 2; }

work=$(mktemp -d)
server=$work/x-server
cleanup() {
  "$root/tests/support/x-server/x-test-server" stop "$server" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
"$root/tests/support/x-server/x-test-server" start "$server" DUMMY0:1920x1080 >/dev/null

export SIMDESK_LIB=$lib
export QT_QPA_PLATFORM=xcb
for ((run = 1; run <= runs; ++run)); do
  echo "run $run"
  # Factory monitors for every run.
  export SIMDESK_STATE_DIR=$work/state-$run
  "$root/tests/support/x-server/x-test-server" run "$server" -- \
    "$root/sim/simdesk-run" "$desk" -- "$program"
done
