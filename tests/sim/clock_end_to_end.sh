#!/usr/bin/env bash
# clock_end_to_end.sh MONQUERY SIM_DIR WORK_DIR
#
# The desk clock under the stand-in: Monquery's port test on the four-monitor
# desk, in real time and on the virtual clock. Both runs print the same and
# ask for the same waits in the same order, neither makes a monitor notice a
# request or a reply too soon, and the virtual run takes less time than its
# waits, which no run that sleeps them can (a loaded machine only makes a run
# longer, so the bound is the loosest that still proves it). Programs on one
# desk share the virtual clock. Monquery's search of the desk with a monitor
# of every class keeps every monitor's time too.
set -euo pipefail
monquery=$1
sim=$2
work=$3
source "$(dirname "${BASH_SOURCE[0]}")/desk_work.sh"
rm -rf "$work"
mkdir -p "$work"
desk="$sim/desks/four.json"
now_ns() { date +%s%N; }

run() { # MODE NAME COMMAND...
  local mode=$1 name=$2
  shift 2
  SIMDESK_CLOCK=$mode SIMDESK_STATE_DIR="$work/$name-state" SIMDESK_LOG="$work/$name.log" \
    "$sim/simdesk-run" "$desk" -- "$@"
}
sleeps() { awk '$2 == "sleep" { print $3 }' "$1"; }

start=$(now_ns)
run real real "$monquery" -probe_test > "$work/real.out"
real_ns=$(($(now_ns) - start))
start=$(now_ns)
run virtual virtual "$monquery" -probe_test > "$work/virtual.out"
virtual_ns=$(($(now_ns) - start))

cmp -s "$work/real.out" "$work/virtual.out" || fail "the two runs print differently"
[[ -s "$work/real.out" ]] || fail "no output"
sleeps "$work/real.log" > "$work/real.sleeps"
sleeps "$work/virtual.log" > "$work/virtual.sleeps"
[[ -s "$work/real.sleeps" ]] || fail "no sleeps logged"
cmp -s "$work/real.sleeps" "$work/virtual.sleeps" || fail "the runs ask for different waits"
if grep -h ' timing: ' "$work/real.log" "$work/virtual.log"; then
  fail "a monitor noticed a request or a reply too soon"
fi
waits_ns=$(awk '{ sum += $1 } END { printf "%.0f", sum }' "$work/real.sleeps")
((real_ns >= waits_ns)) || fail "the real run took less than its waits"
((virtual_ns < waits_ns)) || fail "the virtual run took as long as its waits: it slept them"

# The shared desk clock holds at least the waits of the run, and the log
# stamps of the virtual run follow it, not the wall.
clock=$(od -An -t d8 "$work/virtual-state/.clock" | tr -d ' ')
((clock >= waits_ns)) || fail "desk clock $clock ns behind the waits of $waits_ns ns"
last=$(tail -n 1 "$work/virtual.log" | awk '{ printf "%.0f", $1 * 1e9 }')
((last * 2 > waits_ns)) || fail "virtual log stamps do not follow the desk clock"

# A second program on the same desk moves the same clock on.
start=$(now_ns)
run virtual virtual sleep 30
((($(now_ns) - start) < 30000000000)) || fail "a 30 s sleep was slept in real time"
after=$(od -An -t d8 "$work/virtual-state/.clock" | tr -d ' ')
((after - clock == 30000000000)) || fail "the clock moved by $((after - clock)) ns, not 30 s"
# Every model class answers Monquery in time.
for port in 0 1 2 3 4 5 6 7 8 9; do
  SIMDESK_CLOCK=virtual SIMDESK_STATE_DIR="$work/classes-state" SIMDESK_LOG="$work/classes.log" \
    "$sim/simdesk-run" "$sim/desks/classes.json" -- "$monquery" -port "$port" -all \
    > "$work/classes-$port.out" || fail "monquery -port $port -all failed"
  grep -q '^MODEL_NAME: ' "$work/classes-$port.out" || fail "no model name on port $port"
done
if grep ' timing: ' "$work/classes.log"; then
  fail "a monitor of the class desk noticed a request or a reply too soon"
fi
echo "real $((real_ns / 1000000)) ms, virtual $((virtual_ns / 1000000)) ms for waits of $((waits_ns / 1000000)) ms"
