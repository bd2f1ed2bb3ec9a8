#!/usr/bin/env bash
# i2c_tools_end_to_end.sh SIM_DIR WORK_DIR
#
# Common I2C tools (Debian's i2c-tools) against a simulated monitor under the
# stand-in: the EDID through I2C_RDWR (i2ctransfer), SMBus reads (i2cdump,
# i2cget) and a DDC/CI VCP read written by one program and read by the next,
# with the pause a real monitor needs in between. Skipped (77) without the
# tools.
set -euo pipefail
sim=$1
work=$2
for tool in i2ctransfer i2cdump i2cget; do
  command -v "$tool" > /dev/null || { echo "SKIP: no $tool (install i2c-tools)"; exit 77; }
done
source "$(dirname "${BASH_SOURCE[0]}")/desk_work.sh"
fresh_desk_work "$work"
desk="$sim/desks/one-i2c.json"
run() { "$sim/simdesk-run" "$desk" -- "$@"; }

edid=$(sed -n 's/^ *"edid": "\(.*\)",$/\1/p' "$sim/models/kv-2760.json")
expected=$(echo "$edid" | tr ' ' '\n' | head -n 128 | sed 's/^/0x/' | tr '\n' ' ')
out=$(run i2ctransfer -y 4 w1@0x50 0x00 r128@0x50)
[[ "$out " == "$expected" ]] || fail "EDID through i2ctransfer: $out"

out=$(run i2cdump -y 4 0x50 b | sed -n 's/^00: \(.\{47\}\).*/\1/p')
[[ "$out" == "$(echo "$edid" | cut -c1-47)" ]] || fail "first EDID row through i2cdump: $out"
out=$(run i2cget -y 4 0x50 0x0A)
[[ "$out" == "0x60" ]] || fail "EDID product code byte through i2cget: $out"

# Get VCP 0x10 (brightness): the request from one program, the reply read by
# the next after the monitor's reply time.
run i2ctransfer -y 4 w5@0x37 0x51 0x82 0x01 0x10 0xac
sleep 0.05
out=$(run i2ctransfer -y 4 r11@0x37)
[[ "$out" == "0x6e 0x88 0x02 0x00 0x10 0x00 0x00 0x64 0x00 0x3c 0xfc" ]] \
  || fail "VCP 0x10 reply: $out"
if grep ' timing: ' "$work/log"; then
  fail "the monitor noticed a request or a reply too soon"
fi
echo "i2c-tools read the EDID and a VCP value"
