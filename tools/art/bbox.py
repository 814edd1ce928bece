"""Opaque bounds of rendered sprites (pure-Python PNG reader) to check that frames keep their base."""
import struct, zlib, subprocess, sys, glob, os
from sheet import SCRATCH, SPR

def read_png(fn):
    data = open(fn, "rb").read()
    pos, chunks = 8, []
    w = h = None
    idat = b""
    while pos < len(data):
        ln, = struct.unpack(">I", data[pos:pos + 4]); typ = data[pos + 4:pos + 8]; body = data[pos + 8:pos + 8 + ln]
        pos += 12 + ln
        if typ == b"IHDR":
            w, h, bd, ct = struct.unpack(">IIBB", body[:10])
            assert bd == 8 and ct == 6, (fn, bd, ct)
        elif typ == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    stride = w * 4
    rows, prev = [], bytearray(stride)
    i = 0
    for y in range(h):
        f = raw[i]; line = bytearray(raw[i + 1:i + 1 + stride]); i += 1 + stride
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = prev[x]; c = prev[x - 4] if x >= 4 else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c; pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pr) & 255
        rows.append(line); prev = line
    return w, h, rows

def bounds(fn, thr=128):
    w, h, rows = read_png(fn)
    xs, ys = [], []
    for y, line in enumerate(rows):
        for x in range(w):
            if line[x * 4 + 3] >= thr:
                xs.append(x); ys.append(y)
    return w, h, min(xs), min(ys), max(xs), max(ys)

if __name__ == "__main__":
    for name in sys.argv[1:]:
        subprocess.run(["rsvg-convert", "-o", os.path.join(SCRATCH, "bb.png"), os.path.join(SPR, name + ".svg")], check=True)
        w, h, x0, y0, x1, y1 = bounds(os.path.join(SCRATCH, "bb.png"))
        print(f"{name:40s} {w}x{h} x {x0:3d}-{x1:3d} (mid {(x0 + x1) / 2 / w:.2f})  y {y0:3d}-{y1:3d} (bottom {y1 / h:.3f})")
