#!/usr/bin/env bash
# shared_conversation_end_to_end.sh SIM_DIR WORK_DIR
#
# Programs on one desk take turns at one monitor on the virtual desk clock,
# as command-line I2C tools do (Debian's i2c-tools): one writes a request,
# the next lets the monitor's reply time pass (a sleep, which moves the
# clock every program on the desk shares), a third reads the reply. A reply
# another program reads too soon is the null message, noted by the monitor,
# and still there for a later read. A value one program sets is in the state
# file once that program has ended. Skipped (77) without the tools.
set -euo pipefail
sim=$1
work=$2
command -v i2ctransfer > /dev/null || { echo "SKIP: no i2ctransfer (install i2c-tools)"; exit 77; }
source "$(dirname "${BASH_SOURCE[0]}")/desk_work.sh"
fresh_desk_work "$work"
export SIMDESK_CLOCK=virtual
run() { "$sim/simdesk-run" "$sim/desks/one-i2c.json" -- "$@"; }
get_brightness() { run i2ctransfer -y 4 w5@0x37 0x51 0x82 0x01 0x10 0xac; }
read_reply() { run i2ctransfer -y 4 r11@0x37; }
brightness_60="0x6e 0x88 0x02 0x00 0x10 0x00 0x00 0x64 0x00 0x3c 0xfc"
null_message="0x6e 0x80 0xbe 0x00 0x00 0x00 0x00 0x00 0x00 0x00 0x00"

get_brightness
run sleep 0.05
out=$(read_reply)
[[ "$out" == "$brightness_60" ]] || fail "reply read by a third program: $out"
if grep ' timing: ' "$work/log"; then
  fail "the monitor noticed a request or a reply too soon"
fi

get_brightness
out=$(read_reply)
[[ "$out" == "$null_message" ]] || fail "reply read at once by another program: $out"
grep -q 'i2c-4 timing: reply read 0.0 ms after its request' "$work/log" \
  || fail "the monitor did not notice the reply read too soon"
run sleep 0.05
out=$(read_reply)
[[ "$out" == "$brightness_60" ]] || fail "reply read after the reply time: $out"

# Brightness 33, set by one program: the next finds it, in the state file too.
run i2ctransfer -y 4 w7@0x37 0x51 0x84 0x03 0x10 0x00 0x21 0x89
grep -q '"0x0010": 33' "$work/state/kv2760-i2c4.json" || fail "the state file lacks the value set"
run sleep 0.05
get_brightness
run sleep 0.05
out=$(read_reply)
[[ "$out" == "0x6e 0x88 0x02 0x00 0x10 0x00 0x00 0x64 0x00 0x21 0xe1" ]] \
  || fail "brightness after another program set it: $out"

clock=$(od -An -t d8 "$work/state/.clock" | tr -d ' ')
((clock == 200000000)) || fail "the shared clock stands at $clock ns, not at the 200 ms slept"
echo "programs took turns at one monitor on the shared clock"
