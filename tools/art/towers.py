"""The towers (see assets/sprites/TOWERS.md): for every kind a pedestal (`tower_<kind>_base`), a
head that turns on it (`tower_<kind>_head`, drawn facing +x, the rocket pod facing -y, the mortar,
coil and laser hub as they stand) with its attack frame (`_head_fire`), and a badge icon; the
tower bullets, the flame and ice hit effects and the empty slot pad. `python3 tools/art/towers.py`
rewrites them all."""
import math
from common import *
from weapons import SW, STEEL, STEEL_L, STEEL_D, GUN, GUN_L, GOLD, GOLD_L, CYAN, CYAN_L, VIOLET, VIOLET_L, glow, hl, bolt, star_pts
from weapon_fx import lined

BASE = 128   # pedestal canvas: 1.5 world units
HEAD = 112   # head canvas: 1.3 world units (the heavy gun's 128: 1.5)
# Where the head's pivot sits on the pedestal: 0.3 world units above the pedestal's centre.
TOP = 38

KINDS = {
    #  name        main       light      dark       trim
    "gun":       ("#6f8f3c", "#a6c864", "#44602a", "#c9d2de"),
    "heavy":     ("#4a505e", "#7b8396", "#2c303a", "#ffc21e"),
    "bomb":      ("#9a6a3e", "#c99a62", "#6a4424", "#3b3340"),
    "rocket":    ("#d8463a", "#ff8a6e", "#982a22", "#f4f8ff"),
    "flame":     ("#e07a1e", "#ffb45a", "#9a4a10", "#3b3340"),
    "ice":       ("#6ec8ef", "#d8f4ff", "#3a8ab8", "#ffffff"),
    "lightning": ("#3f7fd8", "#9cc8ff", "#2a4f96", "#d08a3a"),
    "lazer":     ("#8a4de0", "#c9a4ff", "#56289a", "#3fd8ff"),
}

def ring(x, y, rx, ry, fill, w=SW):
    return ellipse(x, y, rx, ry, fill, stroke=O, stroke_width=w)

# ---- pedestal emblems (on the front face, centred on 64, 84) ---------------------------------

def emblem(kind, col):
    x, y = 64, 84
    if kind == "gun":
        return (circle(x, y, 11, "none", stroke=col, stroke_width=4) + path(f"M{x} {y - 16} V{y + 16} M{x - 16} {y} H{x + 16}", stroke=col, stroke_width=4, stroke_linecap="round"))
    if kind == "heavy":
        return "".join(path(f"M{x - 30 + 14 * i} {y + 10} l10 -20 h7 l-10 20 z", col, stroke="none") for i in range(5))
    if kind == "bomb":
        return circle(x, y + 2, 10, col, stroke="none") + path(f"M{x + 6} {y - 6} q6 -8 12 -4", stroke=col, stroke_width=3.5, stroke_linecap="round") + circle(x + 19, y - 11, 3, GOLD, stroke="none")
    if kind == "rocket":
        return path(f"M{x - 16} {y + 8} L{x} {y - 4} L{x + 16} {y + 8} M{x - 16} {y - 2} L{x} {y - 14} L{x + 16} {y - 2}", stroke=col, stroke_width=5, stroke_linecap="round", stroke_linejoin="round")
    if kind == "flame":
        return path(f"M{x} {y + 12} Q{x - 12} {y + 8} {x - 8} {y - 4} Q{x - 4} {y + 2} {x - 2} {y - 2} Q{x - 2} {y - 12} {x + 4} {y - 16} Q{x + 2} {y - 6} {x + 10} {y + 2} Q{x + 12} {y + 10} {x} {y + 12} Z", col, stroke="none")
    if kind == "ice":
        arms = "".join(f"M{x} {y} L{pts(pol(x, y, 14, a))}" for a in range(-90, 270, 60))
        return path(arms, stroke=col, stroke_width=4, stroke_linecap="round") + circle(x, y, 3.5, col, stroke="none")
    if kind == "lightning":
        return path(f"M{x + 4} {y - 16} L{x - 8} {y + 2} H{x + 1} L{x - 4} {y + 16} L{x + 9} {y - 3} H{x} Z", col, stroke="none")
    if kind == "lazer":
        return path(f"M{x} {y - 14} L{x + 12} {y} L{x} {y + 14} L{x - 12} {y} Z", col, stroke="none") + circle(x, y, 4, "#ffffff", stroke="none")
    raise ValueError(kind)

def pedestal(kind):
    main, light, dark, trim = KINDS[kind]
    s = ellipse(64, 116, 52, 10, "#000000", opacity=0.22)
    # the front face, rounded at the foot like the top it carries
    s += path(f"M16 {TOP} V104 Q64 126 112 104 V{TOP} Z", dark, stroke=O, stroke_width=SW + 1, stroke_linejoin="round")
    s += path(f"M22 {TOP + 8} V100 Q40 110 52 112", stroke=main, stroke_width=5, stroke_linecap="round")
    s += emblem(kind, trim)
    # the top deck the head turns on
    s += ring(64, TOP, 48, 22, main, SW + 1)
    s += ellipse(64, TOP - 2, 36, 14, light, stroke="none", opacity=0.55)
    s += ring(64, TOP, 26, 12, dark, 3.5)
    for a in (200, 250, 290, 340):
        bx, by = 64 + 40 * math.cos(math.radians(a)), TOP + 18 * math.sin(math.radians(a))
        s += circle(bx, by, 2.6, trim, stroke="none")
    return svg(BASE, BASE, s)

# ---- heads -------------------------------------------------------------------------------------

def barrel(x0, x1, y, h, col, tip, fire):
    """A barrel along +x from x0 to x1 (its muzzle ring at the end); fired, it is pulled back and
    its mouth glows."""
    back = 6 if fire else 0
    x1 -= back
    s = path(f"M{x0} {y - h / 2} H{x1 - 6} V{y + h / 2} H{x0} Z", col, stroke=O, stroke_width=SW, stroke_linejoin="round")
    s += hl(f"M{x0 + 4} {y - h / 2 + 3} H{x1 - 10}", "#ffffff", 2, opacity=0.5)
    s += path(f"M{x1 - 8} {y - h / 2 - 3} H{x1} V{y + h / 2 + 3} H{x1 - 8} Z", tip, stroke=O, stroke_width=SW - 0.5, stroke_linejoin="round")
    if fire:
        s += glow(f"m{int(y)}", x1 + 4, y, h * 0.9, "#ffd23a", 0.95) + circle(x1 + 1, y, h * 0.28, "#fff2a8", stroke="none")
    return s

def dome(cx, cy, r, main, light, dark):
    return (circle(cx, cy, r, main, stroke=O, stroke_width=SW) + path(f"M{cx - r * 0.55} {cy - r * 0.35} A{r * 0.7} {r * 0.7} 0 0 1 {cx + r * 0.35} {cy - r * 0.6}", stroke=light, stroke_width=4, stroke_linecap="round")
            + circle(cx - r * 0.25, cy + r * 0.2, r * 0.3, dark, stroke="none", opacity=0.5))

def gun_head(fire):
    main, light, dark, trim = KINDS["gun"]
    c = HEAD / 2
    s = barrel(c, 110, c, 13, GUN, STEEL_D, fire)
    s += path(f"M{c + 6} {c - 13} h22 v26 h-22 z", dark, stroke=O, stroke_width=SW - 1)  # the mantlet
    s += dome(c - 4, c, 25, main, light, dark)
    s += circle(c - 10, c, 5, trim, stroke=O, stroke_width=2.5)
    return svg(HEAD, HEAD, s)

def heavy_head(fire):
    main, light, dark, trim = KINDS["heavy"]
    n = 128
    c = n / 2
    s = barrel(c, 126, c - 13, 14, GUN, trim, fire) + barrel(c, 126, c + 13, 14, GUN, trim, fire)
    s += path(f"M{c - 36} {c - 30} H{c + 18} Q{c + 28} {c - 30} {c + 28} {c - 20} V{c + 20} Q{c + 28} {c + 30} {c + 18} {c + 30} H{c - 36} Q{c - 42} {c} {c - 36} {c - 30} Z",
              main, stroke=O, stroke_width=SW + 0.5, stroke_linejoin="round")
    s += hl(f"M{c - 30} {c - 22} H{c + 14}", light, 4)
    s += "".join(path(f"M{c - 30 + 12 * i} {c + 22} l7 -10 h6 l-7 10 z", trim, stroke="none") for i in range(4))
    s += circle(c - 14, c - 4, 9, dark, stroke=O, stroke_width=3) + circle(c - 14, c - 4, 3.5, trim, stroke="none")
    return svg(n, n, s)

def flame_head(fire):
    main, light, dark, trim = KINDS["flame"]
    c = HEAD / 2
    s = ""
    if fire:
        s += glow("f", 104, c, 16, "#ffb21e", 0.9)
    # the nozzle flares towards its mouth at 0.6 world units
    s += path(f"M{c} {c - 8} L{c + 34} {c - 6} L{c + 44} {c - 13} V{c + 13} L{c + 34} {c + 6} L{c} {c + 8} Z", STEEL_D, stroke=O, stroke_width=SW, stroke_linejoin="round")
    s += hl(f"M{c + 4} {c - 4} H{c + 32}", STEEL_L, 2)
    s += ring(c - 6, c, 24, 24, main)
    s += ring(c - 6, c, 14, 14, dark, 3)
    s += path(f"M{c - 16} {c - 12} A16 16 0 0 1 {c} {c - 16}", stroke=light, stroke_width=4, stroke_linecap="round")
    tip = (f"M{c + 44} {c - 6} Q{c + 54} {c - 12} {c + 54} {c} Q{c + 54} {c + 12} {c + 44} {c + 6} Z" if not fire else
           f"M{c + 44} {c - 10} Q{c + 56} {c - 22} {c + 56} {c} Q{c + 56} {c + 22} {c + 44} {c + 10} Z")
    s += path(tip, "#ffd23a", stroke="#c4411a", stroke_width=2.5, stroke_linejoin="round")
    return svg(HEAD, HEAD, s)

def ice_head(fire):
    main, light, dark, trim = KINDS["ice"]
    c = HEAD / 2
    s = ""
    if fire:
        s += glow("i", 100, c, 18, "#bff0ff", 1.0)
    s += path(f"M{c} {c - 7} H{c + 28} V{c + 7} H{c} Z", STEEL, stroke=O, stroke_width=SW)
    # the crystal the shards leave from, its point at 0.62 world units
    s += path(f"M{c + 24} {c - 12} L{c + 44} {c - 8} L{c + 53} {c} L{c + 44} {c + 8} L{c + 24} {c + 12} L{c + 28} {c} Z",
              light if fire else main, stroke=O, stroke_width=SW - 0.5, stroke_linejoin="round")
    s += hl(f"M{c + 30} {c - 6} L{c + 44} {c - 3}", "#ffffff", 2.5)
    s += dome(c - 6, c, 24, "#e6f6ff", "#ffffff", main)
    s += path(star_pts(c - 6, c, 11, 4.5, 6, turn=-90), main, stroke=O, stroke_width=2.5, stroke_linejoin="round")
    return svg(HEAD, HEAD, s)

def bomb_head(fire):
    """The mortar, standing: its mouth at 0.42 world units above the pivot."""
    main, light, dark, trim = KINDS["bomb"]
    c = HEAD / 2
    mouth = c - 36
    squash = 4 if fire else 0
    s = ring(c, c + 14, 30, 14, dark)
    s += path(f"M{c - 18} {c + 14} L{c - 14} {mouth + squash} H{c + 14} L{c + 18} {c + 14} Z", GUN, stroke=O, stroke_width=SW, stroke_linejoin="round")
    s += hl(f"M{c - 10} {c + 6} L{c - 8} {mouth + 8 + squash}", GUN_L, 3)
    s += path(f"M{c - 17} {c - 6} H{c + 17}", stroke=trim, stroke_width=4)
    s += ring(c, mouth + squash, 17, 7, STEEL_D, SW - 1)
    s += ellipse(c, mouth + squash, 11, 4, O)
    if fire:
        s += glow("b", c, mouth - 6, 18, "#d9cfc0", 0.9)
        s += circle(c - 8, mouth - 8, 7, "#e8e2d6", stroke=O, stroke_width=2.5) + circle(c + 7, mouth - 12, 8, "#f4f0e8", stroke=O, stroke_width=2.5)
    return svg(HEAD, HEAD, s)

def rocket_head(fire):
    """The pod faces down (-y): its two tubes open 0.5 world units below the pivot, 0.2 apart."""
    main, light, dark, trim = KINDS["rocket"]
    c = HEAD / 2
    s = path(f"M{c - 34} {c - 30} Q{c - 34} {c - 40} {c - 24} {c - 40} H{c + 24} Q{c + 34} {c - 40} {c + 34} {c - 30} V{c + 36} H{c - 34} Z",
             main, stroke=O, stroke_width=SW + 0.5, stroke_linejoin="round")
    s += hl(f"M{c - 26} {c - 30} V{c + 28}", light, 4)
    for dx in (-17, 17):
        x = c + dx
        s += path(f"M{x - 12} {c - 6} H{x + 12} V{c + 42} H{x - 12} Z", trim, stroke=O, stroke_width=SW - 0.5)
        s += ellipse(x, c + 42, 12, 5, O)
        if fire:
            s += glow(f"r{dx + 20}", x, c + 46, 12, "#ffb21e", 0.95)
        else:
            s += path(f"M{x - 6} {c + 41} Q{x} {c + 30} {x + 6} {c + 41} Z", "#e8403a", stroke=O, stroke_width=2)
    s += path(f"M{c - 30} {c - 22} H{c + 30}", stroke=dark, stroke_width=4)
    return svg(HEAD, HEAD, s)

def lightning_head(fire):
    """The coil, standing: the ball the bolts leave from sits 0.5 world units above the pivot."""
    main, light, dark, trim = KINDS["lightning"]
    c = HEAD / 2
    ball = c - 40
    s = ""
    if fire:
        s += glow("l", c, ball, 26, "#bfe4ff", 1.0)
    s += path(f"M{c - 9} {c + 20} L{c - 5} {ball + 8} H{c + 5} L{c + 9} {c + 20} Z", GUN, stroke=O, stroke_width=SW - 1)
    for i, y in enumerate(range(int(c + 14), int(ball + 10), -9)):
        w = 20 - i * 1.6
        s += ring(c, y, w, 5, trim, 3)
    s += ring(c, c + 22, 24, 9, dark)
    s += circle(c, ball, 11, "#ffffff" if fire else light, stroke=O, stroke_width=SW - 0.5)
    s += circle(c - 3, ball - 3, 3.5, "#ffffff", stroke="none")
    if fire:
        s += bolt(c + 8, ball - 4, 22, -10, CYAN_L, 2.2) + bolt(c - 8, ball - 2, -22, -12, CYAN_L, 2.2) + bolt(c, ball - 10, 6, -18, CYAN_L, 2)
    return svg(HEAD, HEAD, s)

def lazer_head():
    """The hub: an emitter every third of a turn, its lens 0.3 world units from the pivot."""
    main, light, dark, trim = KINDS["lazer"]
    c = HEAD / 2
    s = ""
    for a in (0, 120, 240):
        x, y = pol(c, c, 30, -a)
        bx, by = pol(c, c, 12, -a)
        s += path(f"M{fmt(bx)} {fmt(by)} L{fmt(x)} {fmt(y)}", stroke=O, stroke_width=14 + 2 * SW, stroke_linecap="round")
        s += path(f"M{fmt(bx)} {fmt(by)} L{fmt(x)} {fmt(y)}", stroke=dark, stroke_width=14, stroke_linecap="round")
        s += circle(x, y, 6, trim, stroke=O, stroke_width=3) + circle(x - 1.5, y - 1.5, 2, "#ffffff", stroke="none")
    s += ring(c, c, 19, 19, main)
    s += circle(c, c, 9, trim, stroke=O, stroke_width=3) + circle(c - 3, c - 3, 3, "#ffffff", stroke="none")
    s += path(f"M{c - 12} {c - 12} A17 17 0 0 1 {c + 4} {c - 17}", stroke=light, stroke_width=3.5, stroke_linecap="round")
    return svg(HEAD, HEAD, s)

HEADS = {"gun": gun_head, "heavy": heavy_head, "flame": flame_head, "ice": ice_head, "bomb": bomb_head,
         "rocket": rocket_head, "lightning": lightning_head}
# The head's turn at rest (degrees counter-clockwise), as the templates give it: up the field.
REST = {"gun": 90, "heavy": 90, "flame": 90, "ice": 90, "rocket": 180, "bomb": 0, "lightning": 0, "lazer": 0}

def head_svg(kind, fire=False):
    return lazer_head() if kind == "lazer" else HEADS[kind](fire)

def inner(doc):
    """The drawing of an SVG document without its root element."""
    return doc[doc.index(">", doc.index("<svg")) + 1:doc.rindex("</svg>")]

def standing(kind, fire=False):
    """The whole tower as it stands at rest, on a 128 x 150 canvas: the pedestal and its head."""
    size = 128 if kind == "heavy" else HEAD
    scale = 1.5 / 1.5 if kind == "heavy" else 1.0  # both at about 85 px a world unit
    hx, hy = 64, TOP + 8
    rest = -REST[kind]  # SVG turns clockwise
    head = g(inner(head_svg(kind, fire)), f"translate({hx} {hy}) rotate({rest}) scale({scale}) translate({-size / 2} {-size / 2})")
    return g(inner(pedestal(kind)), "translate(0 14)") + head

def icon(kind):
    main, light, dark, trim = KINDS[kind]
    body = circle(48, 48, 44, light, stroke=O, stroke_width=SW)
    body += circle(48, 48, 36, main, stroke="none", opacity=0.35)
    body += g(standing(kind), "translate(10 4) scale(0.6)")
    return svg(96, 96, body)

# ---- bullets (pointing +x) -----------------------------------------------------------------------

def bullets():
    out = {}
    out["tower_bullet_shell"] = svg(48, 24, glow("t", 14, 12, 10, "#ffd23a", 0.6)
                                    + lined(path("M14 6 H30 Q42 7 44 12 Q42 17 30 18 H14 Z", "#e8b23a") + path("M14 6 V18", stroke=O, stroke_width=3)
                                            + hl("M18 9 H32", "#fff2a8", 2), 3.5))
    out["tower_bullet_heavy"] = svg(48, 24, glow("t", 12, 12, 11, "#ffb21e", 0.7)
                                    + lined(path("M10 4 H28 Q44 5 46 12 Q44 19 28 20 H10 Z", GUN) + path("M26 4.5 V19.5", stroke=KINDS["heavy"][3], stroke_width=4)
                                            + hl("M13 8 H24", GUN_L, 2.2), 3.5))
    out["tower_bullet_bomb"] = svg(48, 48, lined(circle(22, 28, 15, "#3b3340") + path("M30 16 L36 10", stroke=O, stroke_width=6, stroke_linecap="round")
                                                 + hl("M14 22 A10 10 0 0 1 22 16", "#7a6e8a", 3), 3.5)
                                   + path("M36 10 Q40 4 44 6", stroke="#c0703a", stroke_width=2.5, stroke_linecap="round")
                                   + path(star_pts(43, 6, 5, 2, 5), GOLD, stroke="#c4411a", stroke_width=1.5))
    out["tower_bullet_rocket"] = svg(64, 24, path("M0 12 Q6 5 12 9 Q8 12 12 15 Q6 19 0 12 Z", "#ffd23a", stroke="#c4411a", stroke_width=2)
                                     + lined(path("M12 6 H44 Q56 6 62 12 Q56 18 44 18 H12 Z", "#f4f8ff") + path("M44 6 Q56 6 62 12 Q56 18 44 18 Z", "#e8403a")
                                             + path("M12 6 L6 2 V8 Z M12 18 L6 22 V16 Z", "#e8403a", stroke_width=2.5)
                                             + hl("M16 9.5 H40", "#ffffff", 2), 3))
    out["tower_bullet_flame"] = svg(48, 48, glow("g", 24, 24, 23, "#ffb21e", 0.8)
                                    + circle(24, 24, 13, "#ff8a2a", stroke="#c4411a", stroke_width=3)
                                    + circle(27, 22, 8, "#ffd23a", stroke="none") + circle(29, 21, 3.5, "#fff7c8", stroke="none"))
    out["tower_bullet_ice"] = svg(48, 32, glow("g", 26, 16, 15, "#bff0ff", 0.8)
                                  + lined(path("M6 16 L18 8 L40 11 L46 16 L40 21 L18 24 Z", KINDS["ice"][0]) + path("M18 8 L24 16 L18 24 M24 16 H46", stroke=O, stroke_width=2)
                                          + hl("M20 11 L38 13", "#ffffff", 2.2), 3))
    return [write(n, s) for n, s in out.items()]

# ---- hit effects ---------------------------------------------------------------------------------

def licks(n, r0, r1, col, edge, turn=0):
    s = ""
    for i in range(n):
        a = turn + i * 360 / n
        x0, y0 = pol(48, 48, r0, a - 14)
        x1, y1 = pol(48, 48, r1, a)
        x2, y2 = pol(48, 48, r0, a + 14)
        s += path(f"M{fmt(x0)} {fmt(y0)} Q{fmt(x1)} {fmt(y1)} {fmt(x1)} {fmt(y1)} Q{fmt(x1)} {fmt(y1)} {fmt(x2)} {fmt(y2)} Z", col, stroke=edge, stroke_width=2.5, stroke_linejoin="round")
    return s

def hit_fx():
    names = []
    for i, (r, core) in enumerate([(22, 14), (34, 18), (42, 12)]):
        s = glow("g", 48, 48, r + 4, "#ffb21e", 0.7 - 0.2 * i)
        s += licks(7, core * 0.8, r, "#ff8a2a", "#c4411a", turn=i * 20)
        s += circle(48, 48, core, "#ffd23a", stroke="#c4411a", stroke_width=2.5) + circle(50, 46, core * 0.45, "#fff7c8", stroke="none")
        names.append(write(f"fx_flame_hit_{i}", svg(96, 96, s)))
    for i, (r, core) in enumerate([(20, 12), (32, 14), (40, 8)]):
        s = glow("g", 48, 48, r + 4, "#bff0ff", 0.8 - 0.25 * i)
        for k in range(6):
            a = k * 60 + i * 15
            tip = pol(48, 48, r, a)
            l, rr = pol(48, 48, r * 0.45, a - 12), pol(48, 48, r * 0.45, a + 12)
            s += path(f"M48 48 L{pts(l)} L{pts(tip)} L{pts(rr)} Z", "#d8f4ff", stroke="#3a8ab8", stroke_width=2.5, stroke_linejoin="round")
        s += circle(48, 48, core, "#ffffff", stroke="#3a8ab8", stroke_width=2.5)
        names.append(write(f"fx_ice_hit_{i}", svg(96, 96, s)))
    return names

# ---- the empty slot ------------------------------------------------------------------------------

def slot_pad():
    s = ellipse(64, 48, 60, 36, "#000000", opacity=0.2)
    s += ring(64, 44, 58, 34, "#8f8a80", SW + 1)
    s += ring(64, 44, 44, 24, "#b9b2a6", 3.5)
    s += path("M64 26 V62 M34 44 H94", stroke="#8f8a80", stroke_width=4, stroke_linecap="round", stroke_dasharray="6 6")
    for a in (30, 150, 210, 330):
        x, y = 64 + 51 * math.cos(math.radians(a)), 44 + 29 * math.sin(math.radians(a))
        s += circle(x, y, 3.5, "#5e5a52", stroke="none")
    return write("tower_slot", svg(128, 88, s))

def main():
    names = []
    for kind in KINDS:
        names.append(write(f"tower_{kind}_base", pedestal(kind)))
        names.append(write(f"tower_{kind}_head", head_svg(kind)))
        if kind != "lazer":
            names.append(write(f"tower_{kind}_head_fire", head_svg(kind, True)))
        names.append(write(f"tower_icon_{kind}", icon(kind)))
    names += bullets() + hit_fx() + [slot_pad()]
    return names

if __name__ == "__main__":
    print(" ".join(main()))
