#!/usr/bin/env bash
# end_to_end.sh PROBE SIM_DIR WORK_DIR
#
# Runs the probe (system seams only) under the preloaded stand-in: EDID and
# VCP reads from simulated monitors, a value written in one run and read in
# the next, faults named in a desk file, and the frame and sleep log.
set -euo pipefail
probe=$1
sim=$2
work=$3
source "$(dirname "${BASH_SOURCE[0]}")/desk_work.sh"
fresh_desk_work "$work"
run() {
  local desk=$1
  shift
  "$sim/simdesk-run" "$desk" -- "$probe" "$@"
}
desk="$sim/desks/i2c-and-usb.json"

# Without the stand-in none of the simulated monitors is there.
if "$probe" scan | grep -q 'KV-'; then
  fail "simulated monitors visible without the stand-in"
fi

expected_edid=$(sed -n 's/^ *"edid": "\(.*\)",$/\1/p' "$sim/models/kv-2760.json" | tr -d ' ')
[[ ${#expected_edid} -eq 512 ]] || fail "model EDID not found"
edid=$(run "$desk" edid 0)
[[ "$edid" == "$expected_edid" ]] || fail "EDID of port 0: $edid"

out=$(run "$desk" get 0 0x10)
[[ "$out" == "value 60 max 100" ]] || fail "factory brightness: $out"

# What one run writes, the next reads back: a standard code over I2C and a
# paged code over USB.
run "$desk" set 0 0x10 33
out=$(run "$desk" get 0 0x10)
[[ "$out" == "value 33 max 100" ]] || fail "brightness after writing 33: $out"
run "$desk" set 1 0x2B3 250
out=$(run "$desk" get 1 0x2B3)
[[ "$out" == "value 250 max 400" ]] || fail "luminance target after writing 250: $out"
grep -q '"0x0010": 33' "$work/state/kv2760-i2c4.json" || fail "state file lacks the value"

# The log holds the frames exchanged and the sleeps the program asked for.
grep -Eq '^[0-9]+\.[0-9]{6} i2c-4 W 37 ok 51 82 01 10 ac$' "$work/log" || fail "no get frame logged"
grep -Eq '^[0-9]+\.[0-9]{6} i2c-4 R 37 ok 6e 88 02 00 10 00 00 64 00 21 ' "$work/log" \
  || fail "no reply frame logged"
grep -Eq '^[0-9]+\.[0-9]{6} hid:0001:0010:00 W - ok 00 01 00 ' "$work/log" || fail "no HID report logged"
grep -Eq '^[0-9]+\.[0-9]{6} sleep 50000000 (nanosleep|clock_nanosleep)$' "$work/log" \
  || fail "no 50 ms sleep logged"

# Faults from a desk file: two bad checksums are retried away, a reply that
# always fails is reported.
cat > "$work/faulty.json" <<DESK
{
  "stateDir": "faulty-state",
  "monitors": [
    {"name": "faulty", "model": "$sim/models/kv-2760.json", "i2cBus": 6,
     "faults": [
       {"fault": "bad_checksum", "match": {"opcode": "0x01", "vcp": "0x12"}, "times": 2},
       {"fault": "no_reply", "match": {"opcode": "0x01", "vcp": "0x16"}, "times": "always"}
     ]}
  ]
}
DESK
: > "$work/log"
out=$(run "$work/faulty.json" get 0 0x12)
[[ "$out" == "value 50 max 100" ]] || fail "contrast after two bad checksums: $out"
[[ $(grep -c 'i2c-6 W 37 ok 51 82 01 12' "$work/log") -eq 3 ]] || fail "expected three contrast requests"
if run "$work/faulty.json" get 0 0x16 2>/dev/null; then
  fail "a monitor that never answers gave a value"
fi
echo "end-to-end run passed"
