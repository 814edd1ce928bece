"""The defended line: the Capital (whole and damaged), the barrier (whole, damaged, fallen rubble),
the spike trap (its plate and the strike that shoots the spikes up), the trap's hit burst and the
buildings' HP bar. Same style as the enemies: flat bright fills, a bold dark outline."""
import random
from common import *

SW = 7  # outline on the 256-wide canvases

# Capital: grey stone, blue roofs, a gold banner
STONE, STONE_D, STONE_L = "#c3bcb0", "#9d958a", "#e2dcd2"
TOWER, TOWER_D = "#aea699", "#8a8277"
ROOF, ROOF_D, ROOF_L = "#3f78e0", "#2c56a8", "#7fb0ff"
BANNER, BANNER_D = "#ffcc33", "#e0a21a"
DOOR, DOOR_D = "#7a5233", "#5a3a22"
GLOW = "#ffe27a"
SOOT = "#4a3f4f"

# Barrier: a timber palisade bound by iron
WOOD, WOOD_D, WOOD_L = "#c98b4e", "#9a6434", "#e6ad72"
RAIL, RAIL_D = "#7d5330", "#5e3c22"
IRON, IRON_L = "#6f7886", "#a9b3c2"

# Trap: a steel plate with spikes
PLATE, PLATE_D, PLATE_L = "#7b8494", "#5a6270", "#a7b0bf"
HOLE = "#2e2636"
SPIKE, SPIKE_D, SPIKE_L = "#dfe6ef", "#9aa6b8", "#ffffff"
HAZARD = "#ffc93a"


def crenels(x0, x1, y, w, h, fill, gap):
    """A row of merlons from x0 to x1 standing on y."""
    s = ""
    x = x0
    while x + w <= x1 + 0.1:
        s += path(f"M{x} {y} v{-h} h{w} v{h}", fill)
        x += w + gap
    return s


def tower(cx, top, bottom, w, roof_h, broken=False):
    """A round-ish side tower with a conical roof (or a roof with a bite out of it)."""
    s = path(f"M{cx - w / 2} {bottom} V{top} H{cx + w / 2} V{bottom} Z", TOWER)
    s += path(f"M{cx - w / 2 + 8} {top + 10} V{bottom - 8}", stroke=STONE_L, stroke_width=5, stroke_linecap="round")
    s += path(f"M{cx - 6} {top + 30} h12 v22 h-12 z", SOOT if broken else "#2a2233")
    if not broken:
        s += path(f"M{cx - 6} {top + 30} h12 v22 h-12 z", GLOW, stroke="none", opacity=0.55)
    eave = w / 2 + 9
    if broken:
        # the point knocked off: a jagged top, a scorch on the stone
        s += path(f"M{cx - eave} {top + 2} L{cx - eave * 0.45} {top - roof_h * 0.55} L{cx - 6} {top - roof_h * 0.42} "
                  f"L{cx + 4} {top - roof_h * 0.6} L{cx + eave * 0.5} {top - roof_h * 0.38} L{cx + eave} {top + 2} Z", ROOF_D)
        s += path(f"M{cx - eave * 0.45} {top - roof_h * 0.5} L{cx - eave * 0.2} {top - 4}", stroke=ROOF, stroke_width=5,
                  stroke_linecap="round")
    else:
        s += path(f"M{cx - eave} {top + 2} L{cx} {top - roof_h} L{cx + eave} {top + 2} Z", ROOF)
        s += path(f"M{cx - eave * 0.55} {top - 6} L{cx - 4} {top - roof_h + 16}", stroke=ROOF_L, stroke_width=5,
                  stroke_linecap="round")
    return s


def capital(damaged):
    W, H = 272, 240
    base = 230
    s = ""
    # the keep: wall, crenels, gate
    s += crenels(58, 214, 104, 22, 16, STONE, 11)
    s += path(f"M52 {base} V104 H220 V{base} Z", STONE)
    s += path("M64 116 H206", stroke=STONE_L, stroke_width=5, stroke_linecap="round")
    # stone courses
    s += path("M64 150 h34 M120 150 h30 M172 150 h32 M80 184 h30 M134 184 h36 M186 184 h22",
              stroke=STONE_D, stroke_width=4, stroke_linecap="round")
    # gate with a lit arch
    s += path(f"M110 {base} V178 Q136 146 162 178 V{base} Z", DOOR)
    s += path(f"M136 158 V{base - 2} M121 176 V{base - 2} M151 176 V{base - 2}", stroke=DOOR_D, stroke_width=4)
    s += path("M104 178 Q136 138 168 178", stroke=STONE_D, stroke_width=6, stroke_linecap="round")
    # side towers
    s += tower(34, 78, base, 50, 58, broken=damaged)
    s += tower(238, 78, base, 50, 58)
    # the central spire with its banner
    s += path("M136 104 V22", stroke=O, stroke_width=6)
    if damaged:
        s += path("M139 24 h34 l-12 8 l6 6 l-9 6 h-19 z", BANNER_D)  # torn
    else:
        s += path("M139 24 h42 l-11 12 l11 12 h-42 z", BANNER)
        s += path("M146 30 h18", stroke="#fff1a8", stroke_width=4, stroke_linecap="round")
    # windows of the keep
    for x in (78, 186):
        s += path(f"M{x - 8} 132 h16 v24 h-16 z", SOOT if damaged else "#2a2233")
        if not damaged:
            s += path(f"M{x - 8} 132 h16 v24 h-16 z", GLOW, stroke="none", opacity=0.6)
    if damaged:
        # bites out of the crenels, cracks, soot and a fire on the wall
        s += path("M168 104 l8 -6 l6 10 l7 -4 l3 10 h-26 z", STONE_D)
        s += path("M92 108 l-6 18 l8 10 l-4 16 M196 196 l-10 -14 l6 -10 l-8 -12 M70 206 l10 -10 l-2 -12",
                  stroke=O, stroke_width=4, stroke_linecap="round", stroke_linejoin="round")
        s += ellipse(200, 126, 18, 12, SOOT, stroke="none", opacity=0.55)
        s += ellipse(70, 176, 14, 10, SOOT, stroke="none", opacity=0.5)
        s += path("M188 104 q-4 -16 8 -26 q-2 12 8 16 q4 -10 0 -18 q16 10 10 28 z", "#ff7a2e")
        s += path("M195 103 q-2 -8 4 -13 q0 6 5 8 q2 -4 1 -8 q8 6 4 13 z", "#ffd23a", stroke="none")
        # a stone fallen at the foot of the wall
        s += path(f"M214 {base} l6 -14 l14 -2 l6 16 z", STONE_D)
    return svg(W, H, g(s, stroke=O, stroke_width=SW, stroke_linejoin="round"))


def stake(x, top, bottom, w, broken=0.0, seed=0):
    """One sharpened log; `broken` > 0 snaps it lower with a splintered top."""
    if broken:
        rnd = random.Random(seed)
        y = top + broken
        jag = " ".join(f"L{x + w * f:.1f} {y + rnd.uniform(-8, 6):.1f}" for f in (0.25, 0.5, 0.75))
        s = path(f"M{x} {bottom} V{y} {jag} L{x + w} {y - 6} V{bottom} Z", WOOD)
        s += path(f"M{x + 6} {bottom - 8} V{y + 10}", stroke=WOOD_L, stroke_width=4, stroke_linecap="round")
        s += path(f"M{x + 8} {y + 6} l6 10 M{x + w - 10} {y + 2} l-4 12", stroke=WOOD_D, stroke_width=3,
                  stroke_linecap="round")
        return s
    s = path(f"M{x} {bottom} V{top + 18} L{x + w / 2} {top} L{x + w} {top + 18} V{bottom} Z", WOOD)
    s += path(f"M{x + 6} {bottom - 8} V{top + 22}", stroke=WOOD_L, stroke_width=4, stroke_linecap="round")
    s += path(f"M{x + w / 2} {top + 4} L{x + w / 2 + 4} {top + 16}", stroke=WOOD_D, stroke_width=3, stroke_linecap="round")
    return s


STAKES = [(10, 14), (50, 6), (90, 16), (130, 6), (170, 14), (210, 8)]


def barrier(damaged):
    W, H, bottom, w = 256, 120, 114, 36
    s = ""
    snapped = {1: 38, 4: 26} if damaged else {}
    for i, (x, top) in enumerate(STAKES):
        s += stake(x, top, bottom, w, snapped.get(i, 0.0), seed=i)
    for y in (46, 82):
        rail = path(f"M4 {y} H252 V{y + 14} H4 Z", RAIL)
        if damaged and y == 46:
            # the upper rail cracked through, its right half sagging
            rail = (path(f"M4 {y} H150 L142 {y + 14} H4 Z", RAIL)
                    + path(f"M156 {y + 2} L252 {y + 10} V{y + 24} L148 {y + 16} Z", RAIL_D))
        s += rail
        for x in (28, 108, 188):
            if not (damaged and y == 46 and x == 188):
                s += circle(x, y + 7, 4, IRON_L, stroke_width=3)
    if damaged:
        s += path("M66 70 l6 12 l-4 10 M186 100 l-8 8", stroke=O, stroke_width=4, stroke_linecap="round")
        s += path("M222 30 l6 -8 M238 34 l8 -4", stroke=WOOD_D, stroke_width=4, stroke_linecap="round")
    return svg(W, H, g(s, stroke=O, stroke_width=SW, stroke_linejoin="round"))


def rubble():
    """What a fallen barrier leaves: logs and planks flat on the ground, splinters and dust."""
    W, H = 256, 76
    s = ellipse(128, 56, 122, 16, "#6b5a44", stroke="none", opacity=0.35)
    logs = [(20, 44, 96, -6, WOOD), (120, 50, 104, 5, WOOD_D), (70, 30, 80, 12, WOOD), (168, 28, 70, -10, WOOD)]
    for x, y, length, turn, col in logs:
        body = path(f"M{x} {y} h{length} l10 8 l-10 8 h{-length} z", col)
        body += circle(x, y + 8, 8, WOOD_L, stroke_width=5) + circle(x, y + 8, 3, WOOD_D, stroke="none")
        s += g(body, rot(turn, x + length / 2, y + 8))
    s += path("M100 62 H196 V72 H100 Z", RAIL, transform=rot(-3, 148, 67))
    s += path("M12 66 l10 -6 l4 8 M232 60 l10 -4 l2 8 M150 18 l8 -6 l4 8", WOOD_D, stroke_width=4)
    return svg(W, H, g(s, stroke=O, stroke_width=6, stroke_linejoin="round"))


# The spike trap on a 128 x 96 canvas: a plate in slight perspective, four rows of holes.
HOLES = [(x, y) for y in (38, 52, 66) for x in (30, 52, 76, 98)]


def plate():
    s = path("M14 30 Q14 20 26 20 H102 Q114 20 114 30 L118 74 Q118 84 106 84 H22 Q10 84 10 74 Z", PLATE, stroke_width=5)
    s += path("M10 74 Q10 84 22 84 H106 Q118 84 118 74 L118 80 Q118 90 106 90 H22 Q10 90 10 80 Z", PLATE_D, stroke_width=5)
    s += path("M24 26 H100", stroke=PLATE_L, stroke_width=4, stroke_linecap="round")
    # hazard corners
    for x, y, a in ((20, 28, 0), (108, 28, 90), (110, 78, 180), (18, 78, 270)):
        s += path("M0 0 h10 l-10 10 z", HAZARD, stroke_width=2.5, transform=f"translate({x} {y}) rotate({a})")
    for x, y in HOLES:
        s += ellipse(x, y, 7, 3.5, HOLE, stroke="none")
    return s


def spikes(height, gleam=False):
    """A steel spike up from every hole, `height` px tall."""
    s = ""
    for x, y in sorted(HOLES, key=lambda p: p[1]):
        tip = y - height
        s += path(f"M{x - 6} {y} L{x} {tip} L{x + 6} {y} Z", SPIKE, stroke_width=3.5)
        s += path(f"M{x} {tip + 3} L{x + 4} {y - 1} L{x + 6} {y}", SPIKE_D, stroke="none")
        if gleam:
            s += path(f"M{x - 2} {y - 4} L{x - 0.5} {tip + 6}", stroke=SPIKE_L, stroke_width=2, stroke_linecap="round")
        s += ellipse(x, y, 7, 3, HOLE, stroke="none", opacity=0.6)
    return s


def trap_frames():
    frames = [plate(), plate() + spikes(12), plate() + spikes(30, gleam=True), plate() + spikes(18)]
    return [write(f"trap_spikes_{i}", svg(128, 96, g(f, stroke=O, stroke_linejoin="round"))) for i, f in enumerate(frames)]


def burst(r_out, r_in, n, fill, inner, opacity=1.0, turn=0):
    q = [pol(32, 32, r_out if i % 2 == 0 else r_in, turn + i * 180 / n) for i in range(2 * n)]
    s = path("M" + " L".join(pts(v) for v in q) + " Z", fill, stroke=O, stroke_width=3, stroke_linejoin="round")
    s += circle(32, 32, r_in * 0.7, inner, stroke="none")
    return g(s, opacity=opacity)


def trap_hit():
    """A sharp white-red burst where a spike strikes an enemy."""
    frames = [burst(18, 8, 6, "#ffffff", "#ff5a4a"), burst(28, 11, 6, "#ff6a4a", "#ffffff", turn=12),
              burst(26, 14, 6, "#ffb0a0", "#ffe7e0", opacity=0.5, turn=24)]
    return [write(f"fx_trap_hit_{i}", svg(64, 64, f)) for i, f in enumerate(frames)]


def hp_bars():
    """The buildings' bar: a dark back, and a fill in three states that scales along x from the left."""
    w, h = 120, 16
    back = svg(w, h, f'<rect x="1.5" y="1.5" width="{w - 3}" height="{h - 3}" rx="6" fill="#24132e" fill-opacity="0.85" '
                     f'stroke="#24132e" stroke-width="3"/>\n')
    names = [write("building_hpbar_back", back)]
    for state, col, light in (("full", "#42d24a", "#b8ff9c"), ("mid", "#ffb52e", "#ffe39a"), ("low", "#ff4a3a", "#ffaa9a")):
        fill = svg(w, h, f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="4.5" fill="{col}"/>\n'
                         f'<rect x="7" y="4.5" width="{w - 14}" height="3" rx="1.5" fill="{light}"/>\n')
        names.append(write(f"building_hpbar_{state}", fill))
    return names


def build():
    names = [write("capital", capital(False)), write("capital_damaged", capital(True)),
             write("barrier", barrier(False)), write("barrier_damaged", barrier(True)), write("barrier_rubble", rubble())]
    return names + trap_frames() + trap_hit() + hp_bars()


if __name__ == "__main__":
    build()
