#!/usr/bin/env bash
# monquery-bench.sh [BUILD_DIR] [DESK] [RUNS]
#
# Runs monquery -probe, -probe_test and -all on a simulated desk (default: the
# four-monitor desk) and reports, per command, the wall time against what the
# run needs at least: the waits the program asks for (from the stand-in's
# sleep log) and the waits of the devices themselves (a USB read waiting for
# its report or its time-out, as the 5 ms drain before every USB write does;
# from the desk's meters). The waits are fixed by the DDC/CI timing rules, so
# a ratio near 1 means the tool adds next to nothing of its own. Beside it,
# the time the simulated desk spent in its own code, and its share of the
# wall time. Use a release build without sanitizers (scripts/run makes one
# in build/release):
#   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   ninja -C build/release monquery simdesk
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
desk=${2:-$root/sim/desks/four.json}
runs=${3:-3}

program=$build/src/tools/monquery/monquery
lib=$build/sim/libsimdesk.so
[[ -x "$program" ]] || { echo "no monquery in $build" >&2; exit 2; }
[[ -f "$lib" ]] || { echo "no libsimdesk.so in $build/sim" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SIMDESK_STATE_DIR=$work/state
# The program is started under the stand-in as sim/simdesk-run starts it, but
# straight from here, so the wall time is the program's alone.
export SIMDESK_FILE
SIMDESK_FILE=$(cd "$(dirname "$desk")" && pwd)/$(basename "$desk")

# The desk's meters: nanoseconds in the simulator's own code, and of device waits.
meters() {
  local file=$SIMDESK_STATE_DIR/.meters
  if [[ -f "$file" ]]; then od -An -t d8 -N16 "$file"; else echo 0 0; fi
}

printf '%-12s %4s %10s %10s %10s %10s %7s %12s\n' command run "wall ms" "sleeps ms" \
  "device ms" "needed ms" ratio "desk ms (%)"

for command in -probe -probe_test -all; do
  for ((run = 1; run <= runs; ++run)); do
    log=$work/sleep.log
    rm -f "$log"
    read -r sim_before device_before < <(meters)
    start=$(date +%s%N)
    SIMDESK_LOG=$log LD_PRELOAD=$lib "$program" "$command" >/dev/null
    end=$(date +%s%N)
    read -r sim_after device_after < <(meters)
    wall_ns=$((end - start))
    sleeps_ns=$(awk '$2 == "sleep" { sum += $3 } END { printf "%.0f", sum }' "$log")
    awk -v c="$command" -v r="$run" -v w="$wall_ns" -v s="$sleeps_ns" \
        -v d="$((device_after - device_before))" -v k="$((sim_after - sim_before))" 'BEGIN {
      n = s + d
      printf "%-12s %4d %10.1f %10.1f %10.1f %10.1f %7s %6.1f (%.1f)\n", c, r, w / 1e6, s / 1e6,
             d / 1e6, n / 1e6, (n > 0 ? sprintf("%.3f", w / n) : "-"), k / 1e6, 100 * k / w }'
  done
done
