from common import *

ORANGE, DARK, BELLY, CREST = "#ee5a24", "#b8351c", "#ffc27a", "#ffd23a"
L1, L2 = 27, 29

def leg(p, hip, foot, col):
    k = knee(hip, foot, L1, L2, bend=1)
    toe = (foot[0] + 12, foot[1] + 1)
    d = f"M{pts(hip)} L{pts(k)} L{pts(foot)} L{pts(toe)}"
    return limb(p, d, 5.5, col)

def arm(p, sh, hand, col):
    el = knee(sh, hand, 13, 14, bend=-1)
    d = f"M{pts(sh)} L{pts(el)} L{pts(hand)}"
    cl = p.d(path(f"M{pts(hand)} l7 -3 M{pts(hand)} l7 3", stroke=CREST, stroke_width=3.5, stroke_linecap="round"))
    return limb(p, d, 4.5, col) + cl

def torso(p, mouth_open=0):
    s = ""
    s += path("M40 64 Q22 62 4 48 Q24 52 38 52 Z", p.c(ORANGE))                        # tail
    s += ellipse(56, 60, 24, 13, p.c(ORANGE), transform=rot(-24, 56, 60))             # lean body
    s += p.d(path("M44 68 q16 4 28 -8", stroke=BELLY, stroke_width=6, stroke_linecap="round"))
    s += p.d(path("M44 52 l5 -6 M52 48 l5 -6 M60 44 l5 -6", stroke=DARK, stroke_width=4, stroke_linecap="round"))
    s += limb(p, "M70 50 L86 46", 10, ORANGE)                                          # neck
    # head with a long snout pointing right
    jaw = 3 + mouth_open
    s += path(f"M94 40 L122 48 Q124 53 114 {53 + jaw} L94 {58 + jaw} Z", p.c(ORANGE))
    s += path("M82 40 l-28 -8 l26 -8 z M88 34 l-14 -22 l24 14 z", p.c(CREST))          # swept-back crest
    s += ellipse(90, 45, 16, 14, p.c(ORANGE))
    if mouth_open:
        s += p.d(path(f"M100 51 L120 50 L114 {53 + jaw} L100 {57 + jaw} Z", "#5a1f3a", stroke_width=3))
    s += p.d(path("M102 51 l2.5 4.5 l2.5 -4.5 l2.5 4.5 l2.5 -4.5", "#ffffff", stroke_width=2))
    s += eye(p, 95, 41, 8, 8.5, 98, 42, 4)
    s += p.d(path("M87 32 l15 5", stroke_width=4, stroke_linecap="round"))
    return s

def frame(p, near_foot, far_foot, bob=0.0, lean=0.0, shift=0.0, arms=((74, 64, 94, 70), (68, 62, 86, 74)),
          mouth=0, extra=""):
    hip = (48 + shift, 66 - bob)
    t = f"translate({shift} {-bob}) {rot(lean, 48, 66)}"
    (fsx, fsy, fhx, fhy), (nsx, nsy, nhx, nhy) = arms
    far = leg(p, hip, far_foot, DARK)
    near = leg(p, hip, near_foot, ORANGE)
    body = g(arm(p, (fsx, fsy), (fhx, fhy), DARK) + torso(p, mouth) + arm(p, (nsx, nsy), (nhx, nhy), ORANGE), t)
    return svg(128, 128, g(far + body + near + extra, stroke=p.o, stroke_width=5, stroke_linejoin="round"))

G = 110   # ankle height on the ground; the toe's outline reaches y ~118
WALK = [dict(near_foot=(70, G), far_foot=(24, G - 14), arms=((66, 56, 76, 74), (70, 58, 90, 60))),
        dict(near_foot=(46, G), far_foot=(60, G - 24), bob=4, arms=((66, 56, 84, 66), (70, 58, 84, 70))),
        dict(near_foot=(24, G - 14), far_foot=(70, G), arms=((66, 56, 90, 58), (70, 58, 76, 76))),
        dict(near_foot=(60, G - 24), far_foot=(46, G), bob=4, arms=((66, 56, 84, 70), (70, 58, 84, 66)))]

def slash(p):
    return p.d(path("M100 24 Q134 60 100 104 Q114 62 100 24 Z", "#ffffff", stroke_width=3.5)
               + path("M112 34 l8 -4 M118 60 l7 0 M112 88 l8 4", stroke=O, stroke_width=3.5, stroke_linecap="round"))

ATTACK = [dict(near_foot=(68, G), far_foot=(26, G), lean=14, shift=-6, arms=((66, 56, 82, 68), (70, 58, 56, 38)), mouth=2),
          dict(near_foot=(84, G), far_foot=(22, G), lean=-10, shift=8, bob=-2, arms=((66, 56, 86, 66), (70, 58, 96, 68)), mouth=6),
          dict(near_foot=(72, G), far_foot=(28, G), lean=4, shift=2, arms=((66, 56, 82, 72), (70, 58, 84, 76)), mouth=2)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_runner_walk_{i}", frame(Pen(), **kw)))
    for i, kw in enumerate(ATTACK):
        kw = dict(kw)
        if i == 1:
            kw["extra"] = slash(Pen())
        names.append(write(f"enemy_runner_attack_{i}", frame(Pen(), **kw)))
    names.append(write("enemy_runner_flash", frame(Pen(flash=True), **WALK[0])))
    return names

if __name__ == "__main__":
    build()
