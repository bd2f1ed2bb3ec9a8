#!/usr/bin/env python3
"""Builds the det-*.json models from kv-2420.json: monitors that detection
must tell apart. Run from this folder; it rewrites the det-*.json files.

det-zqx-2200        a monitor of another maker: a sound EDID under the PnP
                    id "ZQX", product 0x2200, name "ZQX-2200"
det-kv-2420-nosize  a KV-2420 whose EDID gives the image size as 0 cm wide
                    and 255 cm high (both mean "not given")
det-kv-2420-novcp   a KV-2420 whose capability string lists no VCP codes
"""
import json

import make_edid


def load_edid(model):
    return bytearray(bytes.fromhex(model["edid"]))


def store_edid(model, edid):
    edid[127] = (-sum(edid[:127])) & 0xFF
    model["edid"] = " ".join("%02x" % b for b in edid)


def write(name, model):
    with open(name + ".json", "w") as f:
        json.dump(model, f, indent=2)
        f.write("\n")


def main():
    base = json.load(open("kv-2420.json"))

    other = json.loads(json.dumps(base))
    edid = load_edid(other)
    edid[8:10] = make_edid.pnp("ZQX")
    edid[10:12] = [0x00, 0x22]
    name = make_edid.text(0xFC, "ZQX-2200")
    for at in (54, 72, 90, 108):
        if edid[at:at + 4] == bytearray([0, 0, 0, 0xFC]):
            edid[at:at + 18] = name
    store_edid(other, edid)
    other["model"] = "ZQX-2200"
    other["about"] = "A monitor of another maker, built from the KV-2420"
    other["capabilities"] = "(prot(monitor)type(LCD)model(ZQX-2200)vcp(02 04 10 12)mccs_ver(2.1))"
    other.pop("usb", None)
    # Not a monitor this program drives.
    other["expect"] = {"displayType": 0}
    write("det-zqx-2200", other)

    nosize = json.loads(json.dumps(base))
    edid = load_edid(nosize)
    edid[21] = 0
    edid[22] = 255
    store_edid(nosize, edid)
    nosize["about"] = "A KV-2420 whose EDID gives no image size"
    write("det-kv-2420-nosize", nosize)

    novcp = json.loads(json.dumps(base))
    novcp["capabilities"] = ("(prot(monitor)type(LCD)model(KV-2420)cmds(01 02 03 07 0C E3 F3)"
                             "mccs_ver(2.2)mpu_ver(1.02))")
    novcp["about"] = "A KV-2420 whose capability string lists no VCP codes"
    write("det-kv-2420-novcp", novcp)


if __name__ == "__main__":
    main()
