"""The 21 hand weapons: held sprites along +x with the grip at the left edge centre, and their
badge icons whose rim colour rises with rank."""
from common import *

SW = 4.5            # outline on a 48 px tall weapon canvas
STEEL, STEEL_L, STEEL_D = "#c9d2de", "#f4f8ff", "#8d93a0"
GUN, GUN_L = "#3d4250", "#6a7186"
WOOD, WOOD_L, WOOD_D = "#a8662f", "#d6934f", "#6e3d1c"
GOLD, GOLD_L = "#ffd23a", "#fff2a8"
CYAN, CYAN_L = "#3fd8ff", "#d8faff"
VIOLET, VIOLET_L = "#a64dff", "#ecd4ff"

def glow(gid, cx, cy, r, col, peak=0.8, ry=None):
    """A soft glow (radial gradient to transparent, an ellipse when ry is given, so that it fades
    out before the canvas edge); the outline stroke is off."""
    return (f'<defs><radialGradient id="{gid}"><stop offset="0" stop-color="{col}" stop-opacity="{peak}"/>'
            f'<stop offset="0.5" stop-color="{col}" stop-opacity="{peak * 0.7:.2f}"/>'
            f'<stop offset="1" stop-color="{col}" stop-opacity="0"/></radialGradient></defs>\n'
            + ellipse(cx, cy, r, ry or r, f"url(#{gid})", stroke="none"))

def hl(d, col="#ffffff", w=3.0, **kw):
    """A highlight line (no outline)."""
    return path(d, stroke=col, stroke_width=w, stroke_linecap="round", **kw)

def bolt(x, y, dx, dy, col=CYAN_L, w=2.2):
    """A small zig-zag spark."""
    d = f"M{fmt(float(x))} {fmt(float(y))} l{fmt(dx * 0.5)} {fmt(dy * 0.2)} l{fmt(-dx * 0.15)} {fmt(dy * 0.4)} l{fmt(dx * 0.65)} {fmt(dy * 0.4)}"
    return path(d, stroke=O, stroke_width=w + 2.5, stroke_linecap="round") + path(d, stroke=col, stroke_width=w, stroke_linecap="round")

def star_pts(cx, cy, r1, r2, n, turn=-90):
    q = [pol(cx, cy, r1 if i % 2 == 0 else r2, turn + i * 180 / n) for i in range(2 * n)]
    return "M" + " L".join(pts(v) for v in q) + " Z"

# ---- the weapons, rank 1..21 ---------------------------------------------------------------

def knife():
    s = path("M4 19 Q2 24 4 29 H28 V19 Z", "#3b3340")
    s += hl("M10 21.5 V26.5 M16 21.5 V26.5 M22 21.5 V26.5", "#6a607a", 2.2)
    s += path("M28 12 Q32 12 32 16 V32 Q32 36 28 36 Q26 24 28 12 Z", STEEL_D)
    s += path("M32 17 H62 Q72 17 80 24 Q70 31 58 31 H32 Z", STEEL)
    s += hl("M36 21 H62 Q70 21 75 24", STEEL_L, 3)
    s += path("M38 26.5 H58", stroke=STEEL_D, stroke_width=2, stroke_linecap="round")
    return 96, s

def pistol():
    s = path("M22 24 Q26 36 32 34 L33 24 Z", GUN, stroke_width=3.5)
    s += path("M3 22 L19 22 L16 44 H1 Z", "#7a5236")
    s += hl("M6 28 L5 40 M10 28 L9 40", "#a8764e", 2.2)
    s += path("M2 10 H62 Q66 10 66 14 V20 Q66 24 62 24 H2 Z", "#5f7596")
    s += hl("M6 14 H60", "#a7bde0", 3)
    s += path("M40 10 V24 M46 10 V24", stroke=O, stroke_width=2)
    s += path("M62 13 H70 V21 H62 Z", GUN, stroke_width=3.5)
    return 96, s

def drawn_bow(stave, stave_l, tip_shape, arrow_shaft, arrow_head, fletch, grip):
    """A bow drawn back: the string makes a V to the nock at the left edge (the drawing hand),
    the stave bends out to the right, an arrow lies along +x."""
    s = path("M2 24 L19 8 M2 24 L19 40", stroke=O, stroke_width=4.5, stroke_linecap="round")
    s += path("M2 24 L19 8 M2 24 L19 40", stroke="#fff7e6", stroke_width=1.8, stroke_linecap="round")
    d = "M18 8 Q42 11 38 24 Q42 37 18 40"
    s += path(d, stroke=O, stroke_width=6 + 2 * SW, stroke_linecap="round")
    s += path(d, stroke=stave, stroke_width=6, stroke_linecap="round")
    s += hl("M23 11 Q36 14 36 19", stave_l, 2.5)
    s += tip_shape
    s += path("M4 24 H78", stroke=O, stroke_width=4 + 2 * 3.5, stroke_linecap="round")
    s += path("M4 24 H78", stroke=arrow_shaft, stroke_width=4, stroke_linecap="round")
    s += path("M4 24 L2 17 L14 20 L16 24 L14 28 L2 31 Z", fletch, stroke_width=3)
    s += arrow_head
    s += path("M36 18 h9 v12 h-9 z", grip, stroke_width=3.5)
    return s

def bow():
    head = path("M76 18 L92 24 L76 30 L79 24 Z", STEEL, stroke_width=3.5)
    tips = circle(18, 8, 3, WOOD_D, stroke_width=2.5) + circle(18, 40, 3, WOOD_D, stroke_width=2.5)
    return 96, drawn_bow("#e0963c", "#ffd08a", tips, "#f0d6a0", head, "#e8403a", "#3f9f4a")

def needle():
    s = path("M3 19 H84 V29 H3 Q1 24 3 19 Z", "#35c49a")
    s += hl("M6 21.8 H80", "#9ff0d2", 2.5)
    s += path("M14 18 h6 v12 h-6 z M70 18 h6 v12 h-6 z", GOLD, stroke_width=3)
    # the tassel hangs from the collar
    s += path("M82 29 Q80 36 76 40 L84 46 L88 38 Q86 34 86 29 Z", "#e8403a", stroke_width=3.5)
    s += path("M82 16 H92 V32 H82 Z", GOLD, stroke_width=3.5)
    s += path("M92 21 L126 24 L92 27 Z", "#ffe680", stroke_width=3.5)
    s += hl("M95 23 L118 24", "#ffffff", 1.5)
    return 128, s

def shotgun():
    s = path("M2 20 L30 17 L34 27 L12 36 Q4 38 2 32 Z", "#8a4f2a")
    s += hl("M6 22 L26 20", "#c27d4a", 2.5)
    s += path("M30 15 H58 V31 H40 L36 36 H30 Z", GUN)
    s += path("M40 31 Q42 38 48 37 V31", "none", stroke_width=3)
    s += path("M56 13 H124 V21 H56 Z", GUN)
    s += path("M56 21 H120 V27 H56 Z", "#555b6c", stroke_width=3.5)
    s += hl("M60 15.5 H120", GUN_L, 2)
    s += path("M66 24 H92 Q96 24 96 28 V30 Q96 34 92 34 H66 Q62 34 62 30 V28 Q62 24 66 24 Z", "#8a4f2a")
    s += hl("M71 26.5 V31.5 M77 26.5 V31.5 M83 26.5 V31.5 M89 26.5 V31.5", "#5a3018", 2)
    s += path("M34 19 H52", stroke=GUN_L, stroke_width=2.5, stroke_linecap="round")
    return 128, s

BOOMERANG = "M6 32 Q4 26 10 24 L46 8 Q52 5 58 8 L90 28 Q94 32 90 36 Q86 39 82 36 L52 20 L14 36 Q8 38 6 32 Z"

def boomerang_shape():
    s = path(BOOMERANG, "#ffc93c")
    s += path("M8 30 L14 27 L18 34 L13 36 Z M84 30 L78 27 L76 33 L82 36 Z", "#e8403a", stroke_width=2.5)
    s += hl("M16 28 L46 14 Q52 11 56 13 L78 26", "#fff2b0", 2.5)
    return s

def boomerang():
    return 96, boomerang_shape()

def flame(x, y, length, height, seed=0):
    """A flame lying along +x, its tip at the right; outer orange, inner yellow, white core."""
    L, H = length, height
    d1 = (f"M{x} {y} Q{x + L * 0.1} {y - H * 0.55} {x + L * 0.45} {y - H * 0.5} Q{x + L * 0.55} {y - H * 0.85} {x + L * 0.7} {y - H * 0.35} "
          f"Q{x + L * 0.85} {y - H * 0.3} {x + L} {y} Q{x + L * 0.8} {y + H * 0.35} {x + L * 0.6} {y + H * 0.4} "
          f"Q{x + L * 0.45} {y + H * 0.7} {x + L * 0.3} {y + H * 0.45} Q{x + L * 0.05} {y + H * 0.5} {x} {y} Z")
    s = path(d1, "#ff7a1e")
    s += path(f"M{x + L * 0.08} {y} Q{x + L * 0.2} {y - H * 0.35} {x + L * 0.5} {y - H * 0.28} Q{x + L * 0.7} {y - H * 0.1} {x + L * 0.82} {y} "
              f"Q{x + L * 0.6} {y + H * 0.25} {x + L * 0.35} {y + H * 0.25} Q{x + L * 0.15} {y + H * 0.25} {x + L * 0.08} {y} Z", GOLD, stroke="none")
    s += ellipse(x + L * 0.35, y, L * 0.16, H * 0.12, "#fff8e0", stroke="none")
    return s

def torch():
    s = path("M2 21 L58 19 V29 L2 27 Q0 24 2 21 Z", "#8a5a32")
    s += hl("M5 22.5 L54 21", "#c08a58", 2)
    s += glow("tg", 76, 24, 19, "#ffb21e", 0.7, ry=23)
    s += flame(60, 24, 34, 30)
    s += path("M52 15 H66 Q68 24 66 33 H52 Q50 24 52 15 Z", "#5a3520")
    s += hl("M56 16 V32 M61 16 V32", "#8a5a32", 2)
    return 96, s

def fairy_wand():
    s = glow("fg", 72, 24, 24, "#ff8ad8", 0.85)
    s += path("M2 21 H56 V27 H2 Q0 24 2 21 Z", "#ff7ac8")
    s += hl("M10 21 L6 27 M20 21 L16 27 M30 21 L26 27 M40 21 L36 27 M50 21 L46 27", "#ffffff", 2.5)
    s += path(star_pts(72, 24, 19, 8, 5, turn=0), GOLD, stroke_width=4)
    s += path(star_pts(72, 24, 10, 4.5, 5, turn=0), GOLD_L, stroke="none")
    s += path(star_pts(92, 8, 5, 1.8, 4), "#ffffff", stroke="#ff7ac8", stroke_width=1.5)
    s += path(star_pts(88, 42, 4, 1.5, 4), "#ffffff", stroke="#ff7ac8", stroke_width=1.5)
    s += path(star_pts(56, 8, 3.5, 1.3, 4), "#ffffff", stroke="#ff7ac8", stroke_width=1.2)
    return 96, s

def grenade():
    """A drum-fed launcher: a round revolver drum bulging over a fat tube."""
    olive, olive_d, olive_l = "#7a9a3a", "#55702a", "#b0cc6a"
    s = path("M2 19 H22 L24 30 H8 Q2 30 2 26 Z", olive_d)
    s += path("M22 26 L30 26 L26 44 H16 Z", GUN)
    s += path("M52 11 H114 Q120 11 120 17 V31 Q120 37 114 37 H52 Z", olive)
    s += hl("M62 15.5 H112", olive_l, 3)
    s += path("M102 8 H124 V40 H102 Z", olive_d)
    s += ellipse(122, 24, 3, 12, "#1d1422", stroke_width=3)
    s += circle(40, 24, 21, olive_d)
    for k in range(6):
        x, y = pol(40, 24, 12, k * 60 + 30)
        s += circle(x, y, 4, GUN, stroke_width=2.5)
    s += circle(40, 24, 3.5, olive_l, stroke_width=2.5)
    s += hl("M26 14 Q32 7 42 6", olive_l, 2.5)
    s += path("M72 37 V44 H86 V37", GUN, stroke_width=3.5)
    return 128, s

def taser():
    s = glow("zg", 80, 24, 15, CYAN, 0.9, ry=19)
    s += path("M3 22 L20 22 L16 44 H2 Z", "#2b2f3a")
    s += path("M2 12 H56 Q62 12 62 18 V28 Q62 32 58 32 H2 Z", "#ffcf2a")
    s += path("M2 24 H62", stroke=O, stroke_width=2.5)
    s += path("M2 24 H61 V28 Q61 32 57 32 H2 Z", "#2b2f3a", stroke="none")
    s += hl("M6 16 H54", "#fff2a8", 2.8)
    s += path("M58 14 H70 V34 H58 Z", "#2b2f3a")
    s += path("M70 16 H78 M70 32 H78", stroke=O, stroke_width=7, stroke_linecap="round")
    s += path("M70 16 H78 M70 32 H78", stroke=STEEL, stroke_width=3, stroke_linecap="round")
    arc = "M79 16 L86 21 L78 24 L87 28 L79 32"
    s += path(arc, stroke="#1a6f9a", stroke_width=5.5, stroke_linecap="round", stroke_linejoin="round")
    s += path(arc, stroke=CYAN_L, stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round")
    s += bolt(88, 10, 7, 6) + bolt(88, 38, 7, -6)
    return 96, s

def spike_club():
    wood, wood_l = "#c0703a", "#eaa36a"
    spikes = ""
    for x, y, a in [(44, 16, -100), (58, 11, -95), (72, 7, -85), (86, 7, -60), (92, 24, 0), (86, 41, 60), (72, 41, 85), (58, 37, 95), (44, 32, 100)]:
        tip = pol(x, y, 10, a)
        b1 = pol(x, y, 4.5, a - 90)
        b2 = pol(x, y, 4.5, a + 90)
        spikes += path(f"M{pts(b1)} L{pts(tip)} L{pts(b2)} Z", "#eef0f4", stroke_width=3)
    s = spikes
    s += path("M2 20 L36 16 Q66 4 86 6 Q96 8 96 24 Q96 40 86 42 Q66 44 36 32 L2 28 Q0 24 2 20 Z", wood)
    s += hl("M40 18 Q64 9 84 10", wood_l, 3)
    s += path("M6 19.5 H22 V28.5 H6 Z", "#5a3520", stroke_width=3.5)
    s += path("M60 11 Q57 24 60 38", stroke="#7a4020", stroke_width=2.5, stroke_linecap="round")
    s += path("M74 9 Q71 24 74 40", stroke="#7a4020", stroke_width=2.5, stroke_linecap="round")
    return 96, s

def flamethrower():
    red, red_l, red_d = "#e8432a", "#ff9a80", "#a82a1a"
    s = glow("pg", 122, 19, 6, "#5ab8ff", 1.0)
    s += path("M2 16 H28 L30 28 H6 Q2 28 2 24 Z", GUN)
    s += path("M24 26 L34 26 L30 44 H20 Z", GUN)
    s += path("M30 14 H108 V24 H30 Z", STEEL_D)
    s += hl("M34 17 H104", STEEL_L, 2.2)
    s += path("M106 12 L118 8 V30 L106 26 Z", GUN)
    s += path("M36 26 H84 Q94 26 94 35 Q94 44 84 44 H36 Q26 44 26 35 Q26 26 36 26 Z", red)
    s += hl("M36 30.5 H82", red_l, 3)
    s += path("M46 26 V44 M74 26 V44", stroke=red_d, stroke_width=3)
    s += path("M54 24 V27 M64 24 V27", stroke=O, stroke_width=3)
    s += path("M119 19 Q124 14 127 19 Q124 24 119 19 Z", "#a8e4ff", stroke="#2a7ad8", stroke_width=1.8)
    return 128, s

SHURIKEN = star_pts(0, 0, 22, 7, 4, turn=0)

def shuriken_shape(cx, cy, spin=0, glow_id="sg"):
    s = glow(glow_id, cx, cy, 24, CYAN, 0.8)
    body = path(SHURIKEN, "#5a6478", stroke_width=SW)
    body += path(star_pts(0, 0, 16, 4, 4, turn=0), CYAN, stroke="none")
    body += path(star_pts(0, 0, 9, 2.5, 4, turn=0), CYAN_L, stroke="none")
    body += circle(0, 0, 4.5, "#2b2f3a", stroke_width=2.5)
    s += g(body, f"translate({cx} {cy}) rotate({spin})")
    return s

def shuriken():
    s = shuriken_shape(26, 24, 0)
    s += bolt(44, 6, 10, 8) + bolt(46, 40, 9, -8) + bolt(52, 20, 10, 6)
    return 96, s

def bottle(x=0, y=0, flame_len=22):
    """The molotov bottle along +x: the base at x, the burning rag at the neck."""
    glass, glass_l, glass_d = "#39b86a", "#b8f4c8", "#1f7a44"
    s = glow("mg", x + 80, y + 24, 16, "#ffb21e", 0.6, ry=18)
    s += flame(x + 68, y + 24, flame_len, 22)
    s += path(f"M{x + 6} {y + 8} H{x + 38} Q{x + 46} {y + 8} {x + 50} {y + 17} H{x + 62} V{y + 31} H{x + 50} Q{x + 46} {y + 40} {x + 38} {y + 40} H{x + 6} Q{x + 2} {y + 40} {x + 2} {y + 34} V{y + 14} Q{x + 2} {y + 8} {x + 6} {y + 8} Z", glass)
    s += path(f"M{x + 4.5} {y + 24} H{x + 44} Q{x + 44} {y + 37} {x + 38} {y + 37.5} H{x + 7} Q{x + 4.5} {y + 37.5} {x + 4.5} {y + 34} Z", glass_d, stroke="none")
    s += hl(f"M{x + 8} {y + 13} H{x + 36}", glass_l, 3)
    s += path(f"M{x + 60} {y + 14} Q{x + 72} {y + 10} {x + 72} {y + 24} Q{x + 72} {y + 36} {x + 60} {y + 34} Z", "#f4e6c8", stroke_width=3.5)
    s += hl(f"M{x + 64} {y + 18} L{x + 66} {y + 30}", "#c9b48a", 2)
    return s

def molotov():
    return 96, bottle()

def soul_bow():
    dark, dark_l = "#4a2380", "#8a5acc"
    s = glow("vg", 62, 24, 30, VIOLET, 0.55, ry=24)
    horns = path("M18 8 L9 4 L21 13 Z M18 40 L9 44 L21 35 Z", dark, stroke_width=3)
    horns += path("M39 15 L49 10 L42 21 Z M39 33 L49 38 L42 27 Z", dark, stroke_width=3)
    head = circle(82, 24, 8, VIOLET, stroke_width=3.5) + circle(84, 22, 3.5, VIOLET_L, stroke="none")
    head += path("M88 17 Q95 24 88 31", stroke=VIOLET_L, stroke_width=2, stroke_linecap="round")
    s += drawn_bow(dark, dark_l, horns, "#c79aff", head, VIOLET, "#24132e")
    return 96, s

def alarm_bomb(cx, cy, light="#6aff5a", hand_angle=-150, glow_col=None, lamp=4.0, dial="#fff7e6", shell="#332c44"):
    """A round black bomb with a clock dial and two brass alarm bells; light is the status lamp."""
    s = ""
    if glow_col:
        s += glow("bg", cx, cy, 29, glow_col, 1.0)
    s += path(f"M{cx - 12} {cy + 16} l-5 7 M{cx + 12} {cy + 16} l5 7", stroke=O, stroke_width=7, stroke_linecap="round")
    for side in (-1, 1):
        bx, by = pol(cx, cy, 19, -90 + side * 42)
        s += g(path(f"M{bx - 8} {by + 3} Q{bx - 8} {by - 7} {bx} {by - 7} Q{bx + 8} {by - 7} {bx + 8} {by + 3} Z", "#e0a42a", stroke_width=3.5),
               rot(side * 42, bx, by))
    s += path(f"M{cx - 12} {cy - 21} Q{cx} {cy - 29} {cx + 12} {cy - 21}", stroke=O, stroke_width=3)
    s += circle(cx, cy, 18, shell)
    s += hl(f"M{cx - 12} {cy - 8} Q{cx - 10} {cy - 13} {cx - 5} {cy - 15}", "#6a6080", 3)
    s += circle(cx, cy, 11, dial, stroke="#e0a42a", stroke_width=3)
    hx, hy = pol(cx, cy, 8, hand_angle)
    s += path(f"M{cx} {cy} L{fmt(hx)} {fmt(hy)} M{cx} {cy} L{cx} {cy - 5}", stroke=O, stroke_width=2.5, stroke_linecap="round")
    s += circle(cx + 15, cy + 11, lamp, light, stroke_width=2.5)
    s += circle(cx + 14, cy + 10, lamp * 0.35, "#ffffff", stroke="none")
    return s

def timer_bomb():
    return 96, alarm_bomb(30, 24)

def thunder_staff():
    navy, navy_l = "#2f4a9a", "#6f8ee0"
    s = glow("tg", 110, 24, 17, CYAN, 0.9, ry=23)
    s += path("M3 20 H92 V28 H3 Q1 24 3 20 Z", navy)
    s += hl("M6 22.3 H88", navy_l, 2.2)
    s += path("M30 18 h6 v12 h-6 z M60 18 h6 v12 h-6 z", GOLD, stroke_width=3)
    s += path("M90 16 Q98 6 110 6 L106 12 Q98 13 96 20 Z M90 32 Q98 42 110 42 L106 36 Q98 35 96 28 Z", GOLD, stroke_width=3.5)
    s += path("M88 16 H96 V32 H88 Z", GOLD, stroke_width=3.5)
    s += circle(110, 24, 12, CYAN, stroke_width=4)
    s += circle(112, 21, 5, CYAN_L, stroke="none")
    s += path("M108 16 L104 24 L111 24 L106 32", stroke="#ffffff", stroke_width=2.2, stroke_linecap="round", stroke_linejoin="round")
    s += bolt(118, 6, 8, 7) + bolt(120, 40, 7, -7) + bolt(98, 3, -6, 6, w=1.8)
    return 128, s

def plasma():
    body, body_l = "#e4dcf2", "#ffffff"
    s = glow("pg", 114, 24, 13, VIOLET, 1.0, ry=17)
    s += path("M2 18 L26 16 L28 30 L8 36 Q2 36 2 30 Z", "#4a3a66")
    s += path("M24 26 L34 26 L30 44 H20 Z", "#4a3a66")
    s += path("M24 12 H70 L78 18 V30 H24 Z", body)
    s += hl("M28 16 H68", body_l, 2.5)
    s += path("M30 22 H66", stroke=VIOLET, stroke_width=4, stroke_linecap="round")
    s += path("M70 20 H110 V28 H70 Z", "#4a3a66")
    for x in (78, 88, 98):
        s += path(f"M{x} 13 h6 v22 h-6 z", VIOLET, stroke_width=3)
        s += hl(f"M{x + 3} 16 V32", VIOLET_L, 1.8)
    s += circle(114, 24, 7, VIOLET, stroke_width=3.5) + circle(115, 23, 3, "#ffffff", stroke="none")
    return 128, s

def laser():
    """A retro ray gun: a round charge bulb at the back, a ringed needle barrel, a red lens."""
    dark, dark_l, red, red_l = "#2e3142", "#5a6078", "#ff2a3a", "#ffc0c4"
    s = glow("lg", 85, 22, 11, red, 1.0)
    s += path("M6 24 L20 24 L16 44 H3 Z", dark)
    s += circle(16, 20, 13, dark)
    s += circle(16, 20, 7, red, stroke_width=3) + circle(14, 18, 2.5, red_l, stroke="none")
    s += path("M26 12 L58 17 V25 L26 30 Z", dark)
    s += hl("M30 15 L54 18.5", dark_l, 2.2)
    s += path("M56 19 H82 V25 H56 Z", "#c9ccd8", stroke_width=3.5)
    for x, r in ((62, 9), (70, 7), (78, 5)):
        s += path(f"M{x} {22 - r} V{22 + r}", stroke=O, stroke_width=7, stroke_linecap="round")
        s += path(f"M{x} {22 - r} V{22 + r}", stroke=red, stroke_width=3, stroke_linecap="round")
    s += circle(85, 22, 5, red, stroke_width=3) + circle(86, 21, 2, red_l, stroke="none")
    return 96, s

def photon():
    white, blue, blue_l, blue_d = "#eef4ff", "#4aa8ff", "#c8ecff", "#2a62c8"
    s = glow("hg", 112, 24, 15, "#a8e0ff", 1.0, ry=23)
    s += path("M2 18 L22 16 L24 32 L6 36 Q2 36 2 30 Z", blue_d)
    s += path("M22 11 H80 Q86 11 86 17 V31 Q86 37 80 37 H22 Q18 37 18 33 V15 Q18 11 22 11 Z", white)
    s += hl("M26 15.5 H78", "#ffffff", 3)
    s += path("M24 28 H82", stroke=blue, stroke_width=4.5, stroke_linecap="round")
    s += path("M40 11 V37 M60 11 V37", stroke=blue_d, stroke_width=3)
    s += path("M84 16 L106 2 V46 L84 32 Z", blue)
    s += hl("M90 14 L102 7", blue_l, 2.2)
    s += ellipse(108, 24, 6, 22, "#ffffff", stroke=blue_d, stroke_width=3.5)
    s += ellipse(109, 24, 3, 14, blue_l, stroke="none")
    return 128, s

def mjolnir():
    head, head_l, head_d = "#9aa4bc", "#e4eaf6", "#5f6880"
    s = glow("jg", 70, 24, 26, CYAN, 0.7, ry=24)
    s += path("M4 20 H50 V28 H4 Z", "#7a4a2a")
    s += path("M12 20 L16 28 M22 20 L26 28 M32 20 L36 28 M42 20 L46 28", stroke="#4a2a14", stroke_width=2.5, stroke_linecap="round")
    s += circle(5, 24, 5, head_d, stroke_width=3.5)
    s += path("M52 3 H88 Q93 3 93 8 V40 Q93 45 88 45 H52 Q47 45 47 40 V8 Q47 3 52 3 Z", head)
    s += path("M47 11 H93 V37 H47 Z", head_d, stroke_width=3)
    s += path("M47 17 H93 V31 H47 Z", GOLD, stroke_width=3)
    s += path("M62 20 L68 28 L74 20 L80 28", stroke=O, stroke_width=2.5, stroke_linecap="round", stroke_linejoin="round")
    s += hl("M52 7 H88", head_l, 2.8)
    s += bolt(60, 44, 12, 4) + bolt(82, 2, 12, -2, w=1.8) + bolt(94, 16, 4, 14, w=1.8)
    return 96, s

ROSTER = ["knife", "pistol", "bow", "needle", "shotgun", "boomerang", "torch", "fairy_wand", "grenade", "taser",
          "spike_club", "flamethrower", "shuriken", "molotov", "soul_bow", "timer_bomb", "thunder_staff", "plasma",
          "laser", "photon", "mjolnir"]
DRAW = {name: globals()[name] for name in ROSTER}

def rim(rank):
    """Rim colour of a rank's badge: (rim, dark rim, inner light, inner dark)."""
    if rank <= 5:
        return "#b4b9c4", "#6f7584", "#e6e8ee", "#9aa0ae"
    if rank <= 10:
        return "#5fd04a", "#2f8a2a", "#d6f8c8", "#7fc870"
    if rank <= 15:
        return "#3f96ff", "#1f56b8", "#cfe6ff", "#6fa8ec"
    if rank <= 19:
        return "#b35cff", "#6a2aa8", "#efd8ff", "#a878e0"
    return "#ffc22a", "#b8780a", "#fff2c0", "#e8b440"

def opaque_box(name):
    """Where the held sprite's opaque pixels are, so the icon can centre and fit the weapon."""
    import subprocess
    from bbox import bounds, SCRATCH
    png = os.path.join(SCRATCH, "icon_fit.png")
    subprocess.run(["rsvg-convert", "-o", png, os.path.join(OUT, f"weapon_{name}.svg")], check=True)
    _, _, x0, y0, x1, y1 = bounds(png, 40)
    return x0, y0, x1 + 1, y1 + 1

ICON_TURN = -35

def icon(rank, name):
    w, body = DRAW[name]()
    r, rd, il, idk = rim(rank)
    s = (f'<defs><radialGradient id="ib" cx="0.5" cy="0.4" r="0.65"><stop offset="0" stop-color="{il}"/>'
         f'<stop offset="1" stop-color="{idk}"/></radialGradient></defs>\n')
    s += f'<rect x="4" y="4" width="88" height="88" rx="20" fill="url(#ib)" stroke="{O}" stroke-width="5"/>\n'
    s += f'<rect x="8.5" y="8.5" width="79" height="79" rx="16" fill="none" stroke="{r}" stroke-width="6"/>\n'
    s += f'<rect x="12" y="12" width="72" height="72" rx="13" fill="none" stroke="{rd}" stroke-width="1.5" stroke-opacity="0.7"/>\n'
    s += path("M18 22 Q20 14 30 13", stroke="#ffffff", stroke_width=4, stroke_linecap="round", stroke_opacity=0.8)
    x0, y0, x1, y1 = opaque_box(name)
    bw, bh = x1 - x0, y1 - y0
    c, sn = math.cos(math.radians(ICON_TURN)), abs(math.sin(math.radians(ICON_TURN)))
    k = min(1.0, 70 / (bw * c + bh * sn), 70 / (bw * sn + bh * c))
    inner = g(body, stroke=O, stroke_width=SW, stroke_linejoin="round")
    s += g(inner, f"translate(48 49) rotate({ICON_TURN}) scale({k:.3f}) translate({-(x0 + x1) / 2:.1f} {-(y0 + y1) / 2:.1f})")
    return svg(96, 96, s)

def held(name):
    w, body = DRAW[name]()
    return svg(w, 48, g(body, stroke=O, stroke_width=SW, stroke_linejoin="round"))

def build():
    names = []
    for name in ROSTER:
        names.append(write(f"weapon_{name}", held(name)))
    for rank, name in enumerate(ROSTER, 1):
        names.append(write(f"weapon_icon_{name}", icon(rank, name)))
    return names

if __name__ == "__main__":
    build()
