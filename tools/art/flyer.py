from common import *

YEL, BLK, WING, EYE = "#ffd21e", "#3a2f3f", "#e6f6ff", "#c8283a"

def wing(p, root, ang, length, width):
    """A rounded wing from its root along the angle (degrees, 0 = +x), as a rotated ellipse."""
    cx, cy = pol(root[0], root[1], length * 0.5, ang)
    tip = pol(root[0], root[1], length * 0.8, ang)
    vein = p.d(path(f"M{pts(root)} L{pts(tip)}", stroke="#9fc4dc", stroke_width=3, stroke_linecap="round"))
    return ellipse(cx, cy, length * 0.5, width, p.c(WING), stroke_width=4, transform=rot(ang, cx, cy)) + vein

def wings(p, spread, length):
    s = ""
    for sgn in (-1, 1):
        # hind wing, then the fore wing over it
        s += wing(p, (70, 64 + sgn * 5), 180 - sgn * (spread + 30), length * 0.7, 9)
        s += wing(p, (76, 64 + sgn * 6), 180 - sgn * spread, length, 12)
    return s

def head(p, jaw):
    s = ""
    # mandibles
    for sgn in (-1, 1):
        a = sgn * (12 + jaw)
        x1, y1 = pol(104, 64 + sgn * 5, 14, a)
        x2, y2 = pol(104, 64 + sgn * 5, 9, a - sgn * 40)
        s += path(f"M104 {64 + sgn * 6} L{pts((x1, y1))} L{pts((x2 + 2, y2))} Z", p.c(BLK), stroke_width=4)
    s += ellipse(98, 64, 12, 13, p.c(YEL))
    s += p.d(ellipse(100, 54, 6, 5, EYE, stroke_width=3) + ellipse(100, 74, 6, 5, EYE, stroke_width=3)
             + circle(102, 53, 1.8, "#ffffff", stroke="none") + circle(102, 73, 1.8, "#ffffff", stroke="none"))
    # antennae
    s += p.d(path("M104 58 Q112 48 118 50 M104 70 Q112 80 118 78", stroke_width=3.5, stroke_linecap="round"))
    return s

def body(p):
    s = ""
    s += path("M24 64 L8 64", stroke=p.o, stroke_width=5, stroke_linecap="round")                # stinger
    s += ellipse(44, 64, 25, 16, p.c(YEL))
    s += p.d(path("M30 51 Q26 64 30 77 M42 48.5 Q38 64 42 79.5 M54 49 Q50 64 54 79", stroke=BLK, stroke_width=6))
    s += ellipse(44, 64, 25, 16, "none")
    s += ellipse(78, 64, 13, 12, p.c(BLK))
    s += p.d(path("M72 58 Q78 54 84 58", stroke="#6a5c70", stroke_width=3, stroke_linecap="round"))
    return s

def frame(p, spread, length, dx=0.0, jaw=10, abd=1.0, extra=""):
    s = g(body(p) + head(p, jaw), f"translate({dx} 0)")
    w = g(wings(p, spread, length), f"translate({dx} 0)")
    return svg(128, 128, g(s + w + extra, stroke=p.o, stroke_width=5, stroke_linejoin="round"))

WALK = [dict(spread=62, length=56), dict(spread=84, length=40), dict(spread=104, length=54), dict(spread=84, length=32)]

def strike(p):
    return p.d(path("M122 44 l-6 6 M124 64 l-8 0 M122 84 l-6 -6", stroke=O, stroke_width=4, stroke_linecap="round"))

ATTACK = [dict(spread=112, length=50, dx=-8, jaw=34), dict(spread=60, length=56, dx=6, jaw=0), dict(spread=84, length=44, dx=2, jaw=12)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_flyer_walk_{i}", frame(Pen(), **kw)))
    for i, kw in enumerate(ATTACK):
        kw = dict(kw)
        if i == 1:
            kw["extra"] = strike(Pen())
        names.append(write(f"enemy_flyer_attack_{i}", frame(Pen(), **kw)))
    names.append(write("enemy_flyer_flash", frame(Pen(flash=True), **WALK[0])))
    return names

if __name__ == "__main__":
    build()
