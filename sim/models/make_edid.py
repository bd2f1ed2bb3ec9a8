#!/usr/bin/env python3
"""Builds the EDIDs of the simulated Kyv monitors (sim/models/*.json, key
"edid"). The model files hold the output, so this only matters when a
model's EDID is to change.

  make_edid.py KV-2760                       one of the models below
  make_edid.py --product 0x2701 --name "Dastel 24" [--serial-text 48A00001]
               [--like KV-2760] [--analog] [--gamut wide|standard]

The second form takes the product code (EDID bytes 10-11, which make the
monitor's vendor/product code 0x362F << 16 | product) and the model name, and
copies the rest from the model named by --like (default KV-2760)."""
import argparse
import sys

MANUFACTURER = "KYV"


def pnp(letters):
    v = 0
    for c in letters:
        v = (v << 5) | (ord(c) - 0x40)
    return [v >> 8, v & 0xFF]


def chroma(points):
    # points: rx ry gx gy bx by wx wy; 10 bits each, low bits packed first.
    bits = [round(p * 1024) for p in points]
    lo1 = ((bits[0] & 3) << 6) | ((bits[1] & 3) << 4) | ((bits[2] & 3) << 2) | (bits[3] & 3)
    lo2 = ((bits[4] & 3) << 6) | ((bits[5] & 3) << 4) | ((bits[6] & 3) << 2) | (bits[7] & 3)
    return [lo1, lo2] + [b >> 2 for b in bits]


def dtd(clock_khz, ha, hb, hfp, hs, va, vb, vfp, vs, wmm, hmm, flags=0x1E):
    c = clock_khz // 10
    return [c & 0xFF, c >> 8,
            ha & 0xFF, hb & 0xFF, ((ha >> 8) << 4) | (hb >> 8),
            va & 0xFF, vb & 0xFF, ((va >> 8) << 4) | (vb >> 8),
            hfp & 0xFF, hs & 0xFF, ((vfp & 0xF) << 4) | (vs & 0xF),
            ((hfp >> 8) << 6) | ((hs >> 8) << 4) | ((vfp >> 4) << 2) | (vs >> 4),
            wmm & 0xFF, hmm & 0xFF, ((wmm >> 8) << 4) | (hmm >> 8), 0, 0, flags]


def text(tag, s):
    b = s.encode("ascii")[:13]
    if len(b) < 13:
        b += b"\n"
    b = b.ljust(13, b" ")
    return [0, 0, 0, tag, 0] + list(b)


def ranges(vmin, vmax, hmin, hmax, clock_mhz):
    return [0, 0, 0, 0xFD, 0, vmin, vmax, hmin, hmax, clock_mhz // 10, 0, 0x0A] + [0x20] * 6


def checksum(block):
    block[127] = (-sum(block[:127])) & 0xFF
    return block


def edid(m):
    b = [0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0]
    b += pnp(MANUFACTURER)
    b += [m["product"] & 0xFF, m["product"] >> 8]
    s = m["serial_number"]
    b += [s & 0xFF, (s >> 8) & 0xFF, (s >> 16) & 0xFF, s >> 24]
    b += [m["week"], m["year"] - 1990, 1, 3]
    # Video input: digital, or analog with separate sync (0.7 V levels).
    video = 0x08 if m.get("analog") else 0x80
    b += [video, m["cm"][0], m["cm"][1], 120, 0x2E if m["chroma"] == STANDARD else 0x2A]
    b += chroma(m["chroma"])
    b += [0x21, 0x08, 0x00]
    std = m["standard"] + [(1, 1)] * (8 - len(m["standard"]))
    for a, c in std:
        b += [a, c]
    b += dtd(*m["preferred"])
    b += ranges(*m["ranges"])
    b += text(0xFC, m["name"])
    b += text(0xFF, m["serial_text"])
    b += [1 if m.get("cea") else 0, 0]
    blocks = checksum(b)
    if m.get("cea"):
        # A video capability block: RGB quantisation selectable.
        ext = [0x02, 0x03, 0x07, 0x00, 0xE2, 0x00, 0x40] + dtd(*m["cea"])
        ext += [0] * (128 - len(ext))
        blocks += checksum(ext)
    return bytes(blocks)


WIDE = [0.680, 0.310, 0.210, 0.710, 0.150, 0.060, 0.3127, 0.3290]
STANDARD = [0.640, 0.330, 0.300, 0.600, 0.150, 0.060, 0.3127, 0.3290]

MODELS = {
    "KV-2760": dict(product=0x2760, serial_number=0x01B0F3, week=14, year=2025, cm=(60, 34),
                    chroma=WIDE, standard=[(0x81, 0x80), (0xD1, 0xC0), (0xD1, 0x00)],
                    preferred=(241500, 2560, 160, 48, 32, 1440, 41, 3, 5, 597, 336),
                    ranges=(50, 75, 30, 160, 250), name="KV-2760",
                    serial_text="27A00123",
                    cea=(148500, 1920, 280, 88, 44, 1080, 45, 4, 5, 597, 336)),
    "KV-3210U": dict(product=0x3210, serial_number=0x02C4A1, week=40, year=2025, cm=(70, 37),
                     chroma=WIDE, standard=[(0xD1, 0xC0), (0xD1, 0x00)],
                     preferred=(533250, 3840, 160, 48, 32, 2160, 62, 3, 5, 698, 368),
                     ranges=(24, 60, 30, 140, 600), name="KV-3210U",
                     serial_text="32B00456",
                     cea=(297000, 3840, 560, 176, 88, 2160, 90, 8, 10, 698, 368)),
    "KV-2420": dict(product=0x2420, serial_number=0x00A311, week=7, year=2024, cm=(52, 32),
                    chroma=STANDARD, standard=[(0x81, 0x80), (0xD1, 0x00)],
                    preferred=(154000, 1920, 160, 48, 32, 1200, 35, 3, 6, 518, 324, 0x1A),
                    ranges=(50, 75, 30, 94, 200), name="KV-2420",
                    serial_text="24C00789", cea=None),
}

def main(argv):
    if len(argv) == 1 and not argv[0].startswith("-"):
        print(" ".join("%02x" % x for x in edid(MODELS[argv[0]])))
        return
    parser = argparse.ArgumentParser(description="EDID of a simulated Kyv monitor")
    parser.add_argument("--product", required=True, type=lambda t: int(t, 0))
    parser.add_argument("--name", required=True)
    parser.add_argument("--serial-text", default="")
    parser.add_argument("--like", default="KV-2760", choices=sorted(MODELS))
    parser.add_argument("--analog", action="store_true")
    parser.add_argument("--gamut", choices=["wide", "standard"])
    args = parser.parse_args(argv)
    if not 0 <= args.product <= 0xFFFF or len(args.name) > 13:
        parser.error("the product code is 16 bits, the name at most 13 characters")
    m = dict(MODELS[args.like])
    m.update(product=args.product, name=args.name, analog=args.analog,
             serial_text=args.serial_text or "%04X0001" % args.product, serial_number=0)
    if args.gamut:
        m["chroma"] = WIDE if args.gamut == "wide" else STANDARD
    print(" ".join("%02x" % x for x in edid(m)))


if __name__ == "__main__":
    main(sys.argv[1:])
