"""The hero: a red-capped kid in a blue jacket with a yellow scarf, seen from the side facing left.
No arms: the weapons float around him on their own gloves (`hand`)."""
from common import *

SKIN, BLUSH = "#f6c393", "#f59a8a"
CAP, CAP_D, CAP_L = "#e8403a", "#b52a2a", "#ff7a66"
HAIR = "#6b3a22"
JACKET, JACKET_D, JACKET_L = "#3d8fe0", "#2a68b0", "#7cc0ff"
PANTS, PANTS_FAR = "#d9a45e", "#a9783e"
SHOE, SHOE_FAR, SOLE = "#e8403a", "#a82a2a", "#fff4e0"
SCARF, SCARF_D = "#ffc83a", "#e09a1a"
BELT, BUCKLE = "#5a3520", "#ffd23a"

GROUND = 115.5     # bottom of the soles; with the outline the feet end at y = 118 in every frame
HIP_Y = 87
LEG = 14          # thigh and shin length

def shoe(x, lift, col, tilt=0.0):
    y = GROUND - lift
    body = (path(f"M{x + 9} {y} H{x - 10} q-5 0 -5 -4 q0 -7 9 -8 l4 -3 h7 q4 0 4 5 z", col)
            + path(f"M{x - 13} {y - 2.5} H{x + 8}", stroke=SOLE, stroke_width=3, stroke_linecap="round"))
    return g(body, rot(tilt, x, y - 4)) if tilt else body

def leg(hip, ankle, col):
    kx, ky = knee(hip, ankle, LEG, LEG, bend=-1)
    return limb(Pen(), f"M{fmt(float(hip[0]))} {fmt(float(hip[1]))} L{fmt(kx)} {fmt(ky)} L{fmt(float(ankle[0]))} {fmt(float(ankle[1]))}", 10, col)

def legs(bob, far, near):
    """far/near: (x offset from the body centre, lift, shoe tilt) of each foot."""
    s = ""
    for (dx, lift, tilt), hx, pants, sh in ((far, 68, PANTS_FAR, SHOE_FAR), (near, 60, PANTS, SHOE)):
        x = 64 + dx
        s += leg((hx, HIP_Y - bob), (x + 1, GROUND - lift - 9), pants) + shoe(x, lift, sh, tilt)
    return s

def scarf_tail(angle, wave):
    """The scarf's loose end behind the neck: a tapering ribbon with a notched tip, hanging down
    when standing (angle ~70) and streaming back when running (angle ~ -10); wave ripples it."""
    n, length = 6, 26
    centre = []
    for i in range(n + 1):
        t = i / n
        x, y = pol(0, 0, length * t, angle)
        ox, oy = pol(0, 0, wave * math.sin(t * math.pi * 1.5), angle + 90)
        centre.append((76 + x + ox, 66 + y + oy))
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        w = 4.0 - 1.5 * i / n
        lx, ly = pol(x, y, w, angle - 90)
        rx, ry = pol(x, y, w, angle + 90)
        left.append((lx, ly)); right.append((rx, ry))
    tip = pol(*centre[-1], -5, angle)
    outline = left + [tip] + right[::-1]
    return path("M" + " L".join(pts(p) for p in outline) + " Z", SCARF)

def torso():
    s = path("M48 68 Q64 61 80 68 L83 88 Q64 94 45 88 Z", JACKET)
    s += path("M51 72 Q53 78 49 83", stroke=JACKET_L, stroke_width=4, stroke_linecap="round")
    s += path("M46 81 Q64 87 82.5 81 L83 88 Q64 94 45 88 Z", BELT, stroke_width=3.5)
    s += path("M53 82 h8 v7 h-8 z", BUCKLE, stroke_width=2.5)
    s += path("M66 72 L67 80", stroke=JACKET_D, stroke_width=3, stroke_linecap="round")
    return s

def scarf():
    return path("M46 64 Q64 56 82 64 Q83 70 78 72 Q64 67 50 72 Q45 69 46 64 Z", SCARF) + path("M52 66 Q62 62 72 64", stroke=SCARF_D, stroke_width=2.5, stroke_linecap="round")

def head(face):
    s = circle(63, 44, 25, SKIN)
    s += path("M74 30 Q86 32 92 36 l-5 4 l8 5 l-8 3 l5 6 l-12 -1 Q80 46 74 42 Z", HAIR)
    s += path("M75.5 44 a4.5 5 0 1 1 1 9", SKIN, stroke_width=3.5)
    # cap: dome, then the brim pointing forward (left)
    s += path("M38 38 Q38 12 64 12 Q89 12 89 38 Q64 32 38 38 Z", CAP)
    s += path("M46 22 Q56 14 68 15", stroke=CAP_L, stroke_width=4, stroke_linecap="round")
    s += path("M44 37 Q30 36 22 43 Q34 47 50 42 Z", CAP_D)
    s += circle(61, 26, 5.5, "#ffffff", stroke_width=3)
    s += path("M58.5 26 h5 M61 23.5 v5", stroke=CAP, stroke_width=2, stroke_linecap="round")
    s += face
    return s

def face(mood):
    s = ellipse(40, 56, 4.5, 3, BLUSH, stroke="none") + ellipse(64, 56, 4.5, 3, BLUSH, stroke="none")
    if mood == "calm":
        s += ellipse(45, 48, 3.8, 5.2, O, stroke="none") + ellipse(59, 48, 3.8, 5.2, O, stroke="none")
        s += circle(44, 46, 1.5, "#ffffff", stroke="none") + circle(58, 46, 1.5, "#ffffff", stroke="none")
        s += path("M44 60 q5 4 10 0", stroke_width=3, stroke_linecap="round")
    elif mood == "focus":
        s += ellipse(45, 49, 3.8, 4.2, O, stroke="none") + ellipse(59, 49, 3.8, 4.2, O, stroke="none")
        s += circle(44, 47.5, 1.4, "#ffffff", stroke="none") + circle(58, 47.5, 1.4, "#ffffff", stroke="none")
        s += path("M39 41 l11 3 M54 44 l10 -2", stroke_width=3.5, stroke_linecap="round")
        s += path("M45 60 h8", stroke_width=3, stroke_linecap="round")
    else:  # shout
        s += ellipse(45, 49, 3.8, 4.6, O, stroke="none") + ellipse(59, 49, 3.8, 4.6, O, stroke="none")
        s += circle(44, 47.5, 1.4, "#ffffff", stroke="none") + circle(58, 47.5, 1.4, "#ffffff", stroke="none")
        s += path("M38 40 l12 4 M54 44 l11 -3", stroke_width=3.5, stroke_linecap="round")
        s += path("M42 57 q7 -2 13 0 q0 9 -6.5 9 q-6.5 0 -6.5 -9 z", "#8a2a3a", stroke_width=3)
        s += path("M44 59 q5 -1.5 9 0", stroke="#ffffff", stroke_width=2.5, stroke_linecap="round")
    return s

def frame(far, near, bob=0.0, lean=0.0, sy=1.0, tail=(70, 0.0), mood="calm", head_dy=0.0, extra=""):
    """One pose: the legs reach from the hips down to the fixed ground line; the body above bobs,
    leans about the hips and breathes (stretches up from the belt)."""
    body = g(scarf_tail(*tail) + torso() + g(head(face(mood)), f"translate(0 {fmt(float(head_dy - 7))})") + scarf(),
             f"translate(0 {fmt(float(-bob))}) {rot(lean, 64, HIP_Y)} {about(64, HIP_Y, 1.0, sy)}")
    return svg(128, 128, g(legs(bob, far, near) + body + extra, about(64, GROUND, 0.95, 0.95), stroke=O, stroke_width=5.2, stroke_linejoin="round"))

# idle: both feet planted, the chest rises and falls
IDLE = [dict(sy=1.0, head_dy=0.0, tail=(50, 0.0)), dict(sy=1.015, head_dy=-1.0, tail=(47, 1.0)),
        dict(sy=1.03, head_dy=-2.0, tail=(44, 1.5)), dict(sy=1.015, head_dy=-1.0, tail=(47, 0.5))]
STAND = ((9, 0, 0), (-7, 0, 0))

# run: one foot always on the ground; foot phases (x offset, lift, tilt), the far foot half a cycle behind
STRIDE = [(-13, 0, 0), (-3, 0, 0), (9, 0, 0), (14, 5, 18), (4, 12, 10), (-11, 6, -6)]
RUN_BOB = [0.0, 3.0, 1.5, 0.0, 3.0, 1.5]

def run(i):
    return frame(STRIDE[(i + 3) % 6], STRIDE[i], bob=RUN_BOB[i], lean=-8, tail=(-8 + 6 * math.sin(i * math.pi / 3), 4 * math.cos(i * math.pi * 2 / 3)))

def burst():
    """Speed lines in front of the shout."""
    return path("M18 50 l-12 -4 M16 62 l-13 2 M20 38 l-10 -9", stroke=O, stroke_width=4, stroke_linecap="round") + \
        path("M18 50 l-12 -4 M16 62 l-13 2 M20 38 l-10 -9", stroke="#fff7c8", stroke_width=1.8, stroke_linecap="round")

def attack(i):
    if i == 0:
        return frame((13, 0, 0), (-10, 0, 0), bob=-3, lean=6, sy=0.96, tail=(60, 2.0), mood="focus")
    return frame((14, 0, 0), (-13, 0, 0), bob=2, lean=-12, sy=1.04, tail=(10, -3.0), mood="shout", extra=burst())

def hand():
    """A white glove seen from above, knuckles forward (+x), a blue cuff behind."""
    s = path("M3 12 Q3 7 7 7 L9 7 L9 17 L7 17 Q3 17 3 12 Z", JACKET, stroke_width=2.5)
    s += circle(14, 12, 7.5, "#ffffff", stroke_width=2.5)
    s += circle(15, 5.6, 3, "#ffffff", stroke_width=2.2)
    s += path("M17 9.5 q2 2.5 0 5", stroke="#c9c0d6", stroke_width=1.8, stroke_linecap="round")
    s += circle(12, 10, 2, "#ffffff", stroke="none")
    return svg(24, 24, g(s, stroke=O, stroke_linejoin="round"))

def shield():
    defs = ('<defs><radialGradient id="b" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0.55" stop-color="#7fe6ff" stop-opacity="0.06"/>'
            '<stop offset="0.85" stop-color="#7fe6ff" stop-opacity="0.28"/>'
            '<stop offset="1" stop-color="#bff4ff" stop-opacity="0.55"/></radialGradient></defs>\n')
    s = circle(80, 80, 76, "url(#b)")
    s += circle(80, 80, 75, "none", stroke="#2a9fd8", stroke_width=5, stroke_opacity=0.7)
    s += circle(80, 80, 75, "none", stroke="#bff4ff", stroke_width=2, stroke_opacity=0.9)
    s += path("M32 56 A54 54 0 0 1 68 24", stroke="#ffffff", stroke_width=7, stroke_linecap="round", stroke_opacity=0.75)
    s += circle(30, 72, 3.5, "#ffffff", fill_opacity=0.7)
    s += path("M118 110 A52 52 0 0 1 100 126", stroke="#ffffff", stroke_width=4, stroke_linecap="round", stroke_opacity=0.45)
    return svg(160, 160, defs + s)

def grave_stone():
    stone, stone_d, stone_l = "#a9a6b8", "#7f7b92", "#d2cfe0"
    s = path("M14 86 q34 -8 68 0 l2 6 h-72 z", "#5e9c3a")
    s += path("M22 88 V40 Q22 12 48 12 Q74 12 74 40 V88 Z", stone)
    s += path("M30 82 V42 Q30 22 46 20", stroke=stone_l, stroke_width=5, stroke_linecap="round")
    s += path("M48 36 V66 M38 46 H58", stroke=stone_d, stroke_width=7, stroke_linecap="round")
    s += path("M64 76 l-6 6 M28 70 l5 3", stroke=stone_d, stroke_width=3, stroke_linecap="round")
    # the hero's cap left hanging on the stone
    s += g(path("M32 26 Q32 6 52 6 Q72 6 72 26 Q52 21 32 26 Z", CAP) + path("M37 25 Q24 24 18 30 Q28 33 42 30 Z", CAP_D)
           + circle(51, 15, 4.5, "#ffffff", stroke_width=2.5), rot(-14, 48, 24))
    s += path("M10 90 l5 -10 l3 8 l4 -9 l3 11 M70 90 l4 -9 l3 8 l5 -10 l2 11", "#7cc04a", stroke_width=3)
    return svg(96, 96, g(s, stroke=O, stroke_width=4.5, stroke_linejoin="round"))

def bars():
    back = svg(64, 8, '<rect width="64" height="8" rx="4" fill="#24132e" fill-opacity="0.85"/>\n')
    fill = svg(64, 8, '<rect width="64" height="8" rx="4" fill="#3fcf4a"/>\n'
                      '<rect x="3" y="1.2" width="58" height="2.4" rx="1.2" fill="#b6ff9a"/>\n')
    return [write("hero_hpbar_back", back), write("hero_hpbar_fill", fill)]

def build():
    names = []
    for i, kw in enumerate(IDLE):
        names.append(write(f"hero_idle_{i}", frame(*STAND, **kw)))
    for i in range(6):
        names.append(write(f"hero_run_{i}", run(i)))
    for i in range(2):
        names.append(write(f"hero_attack_{i}", attack(i)))
    names.append(write("hand", hand()))
    names.append(write("shield", shield()))
    names.append(write("grave_stone", grave_stone()))
    return names + bars()

if __name__ == "__main__":
    build()
