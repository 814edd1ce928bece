from common import *

PURPLE, DARK, FOOT, HORN = "#9b4fc4", "#7a3aa0", "#6e3590", "#efe6d0"

def feet(p, ll, lr):
    def foot(x, lift):
        return path(f"M{x-15} {115-lift} q0 -12 15 -12 q15 0 15 12 z", p.c(FOOT))
    return foot(44, ll) + foot(84, lr)

def arm(p, x0, y0, x1, y1):
    return limb(p, f"M{x0} {y0} L{x1} {y1}", 11, PURPLE) + circle(x1, y1, 7, p.c(PURPLE), stroke=p.o, stroke_width=4)

def claws(p, x, y, down):
    s = 1 if down else -1
    return p.d(path(f"M{x-6} {y+4*s} l-3 {7*s} M{x} {y+6*s} l0 {8*s} M{x+6} {y+4*s} l3 {7*s}",
                    stroke=HORN, stroke_width=4, stroke_linecap="round"))

def body(p, front, mouth="teeth", brow=0):
    s = ""
    s += path("M38 46 l-10 -26 l24 14 z", p.c(HORN))
    s += path("M90 46 l10 -26 l-24 14 z", p.c(HORN))
    s += path("M22 106 C 14 64, 34 38, 64 38 C 94 38, 114 64, 106 106 C 90 114, 38 114, 22 106 Z", p.c(PURPLE))
    if front:
        s += p.d(path("M32 88 q32 16 64 0", stroke=DARK, stroke_width=6, stroke_linecap="round"))
        s += eye(p, 46, 66, 11, 12, 45, 69, 5) + eye(p, 82, 66, 11, 12, 81, 69, 5)
        s += p.d(path(f"M35 {51-brow} l19 {7+brow} M93 {51-brow} l-19 {7+brow}", stroke_width=5, stroke_linecap="round"))
        if mouth == "teeth":
            s += p.d(path("M46 90 h36 l-6 8 l-6 -8 l-6 8 l-6 -8 l-6 8 z", "#ffffff", stroke_width=3))
        elif mouth == "roar":
            s += p.d(path("M50 86 q14 -6 28 0 q2 16 -14 18 q-16 -2 -14 -18 z", "#5a1f3a", stroke_width=3.5)
                     + path("M52 87 l4 6 l4 -7 l4 7 l4 -7 l4 7 l4 -6", "#ffffff", stroke_width=2.5))
        elif mouth == "wide":
            s += p.d(path("M42 86 h44 q-4 18 -22 18 q-18 0 -22 -18 z", "#5a1f3a", stroke_width=3.5)
                     + path("M42 86 h44 l-5.5 7 l-5.5 -7 l-5.5 7 l-5.5 -7 l-5.5 7 l-5.5 -7 l-5.5 7 z", "#ffffff", stroke_width=2.5))
    else:
        # seen from behind: spine plates and a stubby tail
        s += p.d(path("M56 60 l8 -12 l8 12 z M57 78 l7 -11 l7 11 z M58 95 l6 -10 l6 10 z", HORN, stroke_width=4))
        s += p.d(path("M30 92 q34 16 68 0", stroke=DARK, stroke_width=6, stroke_linecap="round"))
    return s

def frame(p, front, ll=0, lr=0, tilt=0.0, bob=0.0, sx=1.0, sy=1.0, arms=((26, 80, 14, 94), (102, 80, 114, 94)),
          arms_front=False, mouth="teeth", brow=0, extra=""):
    a = arm(p, *arms[0]) + arm(p, *arms[1])
    b = body(p, front, mouth, brow)
    inner = (b + a) if arms_front else (a + b)
    t = f"translate(0 {-bob}) {rot(tilt, 64, 110)} {about(64, 110, sx, sy)}"
    return svg(128, 128, g(g(inner, t) + feet(p, ll, lr) + extra, stroke=p.o, stroke_width=5, stroke_linejoin="round"))

WALK = [dict(ll=8, tilt=-5, bob=3, arms=((26, 80, 12, 88), (102, 80, 112, 98))),
        dict(sx=1.05, sy=0.95),
        dict(lr=8, tilt=5, bob=3, arms=((26, 80, 16, 98), (102, 80, 116, 88))),
        dict(sx=1.03, sy=0.97, bob=1)]

def impact(p, y):
    return p.d(path(f"M30 {y} l-10 6 M36 {y+8} l-8 10 M98 {y} l10 6 M92 {y+8} l8 10", stroke=O, stroke_width=4, stroke_linecap="round"))

def attacks(p, front):
    up = ((30, 70, 14, 38), (98, 70, 114, 38))
    down = ((24, 84, 38, 102), (104, 84, 90, 102))
    ex_up = claws(p, 14, 32, False) + claws(p, 114, 32, False)
    # claw marks trail the slam
    ex_down = claws(p, 38, 104, True) + claws(p, 90, 104, True) + impact(p, 100)
    if not front:
        # from behind the slam lands ahead, up the screen: the arms hide behind the body
        down = ((30, 76, 22, 100), (98, 76, 106, 100))
        ex_down = p.d(path("M22 34 l-10 -8 M30 26 l-6 -10 M106 34 l10 -8 M98 26 l6 -10", stroke=O, stroke_width=4, stroke_linecap="round"))
    return [frame(p, front, sx=0.94, sy=1.08, arms=up, mouth="roar", brow=4, extra=ex_up),
            frame(p, front, sx=1.1, sy=0.9, arms=down, arms_front=front, mouth="wide", brow=6, extra=ex_down),
            frame(p, front, sx=1.02, sy=0.98, arms=((28, 78, 12, 96), (100, 78, 116, 96)), mouth="teeth", brow=2)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_walker_walk_{i}", frame(Pen(), True, **kw)))
        names.append(write(f"enemy_walker_walk_back_{i}", frame(Pen(), False, **kw)))
    for i, s in enumerate(attacks(Pen(), True)):
        names.append(write(f"enemy_walker_attack_{i}", s))
    for i, s in enumerate(attacks(Pen(), False)):
        names.append(write(f"enemy_walker_attack_back_{i}", s))
    names.append(write("enemy_walker_flash", frame(Pen(flash=True), True, **WALK[0])))
    return names

if __name__ == "__main__":
    build()
