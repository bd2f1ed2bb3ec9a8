#!/usr/bin/env bash
# monquery-bench.sh [BUILD_DIR] [DESK] [RUNS]
#
# Runs monquery -probe, -probe_test and -all on a simulated desk (default: the
# four-monitor desk) and reports, per command, the wall time, the sum of the
# waits the program asked for (from the stand-in's sleep log) and their ratio.
# The waits are fixed by the DDC/CI timing rules, so a ratio near 1 means the
# tool adds next to nothing of its own. Use a release build without sanitizers
# (scripts/run makes one in build/release):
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
export SIMDESK_LIB=$lib
export SIMDESK_STATE_DIR=$work/state

# HID reads that find no report wait out their time-out too; the log names
# them without the time, so they are counted beside the sleeps.
printf '%-12s %4s %10s %10s %7s %13s\n' command run "wall ms" "waits ms" ratio "hid timeouts"

for command in -probe -probe_test -all; do
  for ((run = 1; run <= runs; ++run)); do
    log=$work/sleep.log
    rm -f "$log"
    start=$(date +%s%N)
    SIMDESK_LOG=$log "$root/sim/simdesk-run" "$desk" -- "$program" "$command" >/dev/null
    end=$(date +%s%N)
    wall_ns=$((end - start))
    waits_ns=$(awk '$2 == "sleep" { sum += $3 } END { printf "%.0f", sum }' "$log")
    timeouts=$(awk '$NF == "timeout" { n++ } END { printf "%d", n }' "$log")
    awk -v c="$command" -v r="$run" -v w="$wall_ns" -v s="$waits_ns" -v t="$timeouts" 'BEGIN {
      printf "%-12s %4d %10.1f %10.1f %7.3f %13d\n", c, r, w / 1e6, s / 1e6, (s > 0 ? w / s : 0), t }'
  done
done
