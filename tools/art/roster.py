"""Roster contact sheet at phone scale: colour row on grass, then flat silhouettes, then attack frames."""
import os, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet import render, uri, SCRATCH, SPR

KINDS = ["walker", "runner", "brute", "spitter", "bomber", "flyer", "lobber", "bloater", "juggernaut", "broodmother"]
S = 0.6

def row(frame_of, y, filt=None):
    x, out = 10, []
    for k in KINDS:
        fr = frame_of(k)
        fn, w, h = render(f"enemy_{k}_{fr}")
        f = f' filter="url(#{filt})"' if filt else ""
        out.append(f'<image x="{x}" y="{y + 160 - h * S}" width="{w * S}" height="{h * S}" href="{uri(fn)}"{f}/>')
        out.append(f'<text x="{x}" y="{y + 174}" font-family="sans-serif" font-size="11" fill="#fff">{k}</text>')
        x += w * S + 10
    return "".join(out), x

def main():
    ground = uri(render("ground")[0])
    a, w = row(lambda k: "walk_0", 0)
    b, _ = row(lambda k: "walk_0", 180, "sil")
    c, _ = row(lambda k: "walk_2", 360)
    d, _ = row(lambda k: "walk_1" if k == "bomber" else "attack_1", 540)
    e, _ = row(lambda k: "flash", 720)
    h = 900
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{int(w)}" height="{h}"><defs>'
           f'<pattern id="gr" width="64" height="64" patternUnits="userSpaceOnUse"><image width="64" height="64" href="{ground}"/></pattern>'
           '<filter id="sil"><feColorMatrix type="matrix" values="0 0 0 0 0.1  0 0 0 0 0.07  0 0 0 0 0.15  0 0 0 1 0"/></filter></defs>'
           f'<rect width="100%" height="100%" fill="url(#gr)"/><rect y="180" width="100%" height="180" fill="#e8e4d8"/>' + a + b + c + d + e + "</svg>")
    open(os.path.join(SCRATCH, "roster.svg"), "w").write(doc)
    subprocess.run(["rsvg-convert", "-o", os.path.join(SCRATCH, "roster.png"), os.path.join(SCRATCH, "roster.svg")], check=True)

main()
