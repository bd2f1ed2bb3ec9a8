#!/usr/bin/env bash
# meters_end_to_end.sh PROBE SIM_DIR WORK_DIR
#
# The desk's meters under the stand-in, on the virtual clock: after programs
# have talked to a monitor over I2C and one over USB, every moment of desk
# time is either a wait the programs asked for (the sleep log) or a wait of
# a device (the USB reads' time-outs the meters count), which is what the
# benchmarks hold a run's wall time against; and the time spent in the
# simulator's own code is counted.
set -euo pipefail
probe=$1
sim=$2
work=$3
source "$(dirname "${BASH_SOURCE[0]}")/desk_work.sh"
fresh_desk_work "$work"
export SIMDESK_CLOCK=virtual
run() { "$sim/simdesk-run" "$sim/desks/i2c-and-usb.json" -- "$probe" "$@"; }

[[ $(run get 0 0x10) == value* ]] || fail "no brightness over I2C"
[[ $(run get 1 0x10) == value* ]] || fail "no brightness over USB"

sleeps=$(awk '$2 == "sleep" { sum += $3 } END { printf "%.0f", sum }' "$work/log")
clock=$(od -An -t d8 "$SIMDESK_STATE_DIR/.clock" | tr -d ' ')
read -r simulator device < <(od -An -t d8 -N16 "$SIMDESK_STATE_DIR/.meters")
((device > 0)) || fail "no device waits counted"
((clock == sleeps + device)) \
  || fail "desk clock $clock ns: not the sleeps ($sleeps ns) and the device waits ($device ns)"
((simulator > 0)) || fail "no time of the simulator counted"
echo "desk time: sleeps $((sleeps / 1000000)) ms, device waits $((device / 1000000)) ms"
