from common import *

SKIN, DARK, BELLY, STONE, STONE_D, TUSK = "#7c8f86", "#566860", "#b4c4b2", "#c4b9a6", "#7a7064", "#efe6d0"

def fist(p, x, y, s=1.0, far=False):
    col = "#a39a8a" if far else STONE
    d = (f"M{x-13*s} {y-6*s} L{x-6*s} {y-13*s} L{x+8*s} {y-12*s} L{x+14*s} {y-3*s} "
         f"L{x+11*s} {y+9*s} L{x-4*s} {y+11*s} L{x-13*s} {y+5*s} Z")
    cr = p.d(path(f"M{x-2*s} {y-12*s} l3 8 l-5 6 M{x+10*s} {y+2*s} l-7 1", stroke=STONE_D, stroke_width=3, stroke_linecap="round"))
    return path(d, p.c(col)) + cr

def arm(p, sh, hand, col, far=False):
    el = knee(sh, hand, 25, 25, bend=-1)
    return (limb(p, f"M{pts(sh)} L{pts(el)}", 19, col) + limb(p, f"M{pts(el)} L{pts(hand)}", 14, col)
            + fist(p, hand[0], hand[1], 1.4, far))

def leg(p, hip, foot, col):
    ankle = (foot[0], foot[1] - 4)
    k = knee(hip, ankle, 12, 12, bend=1)
    return (limb(p, f"M{pts(hip)} L{pts(k)} L{pts(ankle)}", 15, col)
            + path(f"M{foot[0]-10} {foot[1]+6} q0 -12 12 -12 q12 0 12 12 z", p.c(col)))

def torso(p, jaw=0):
    s = ""
    s += path("M20 98 C 8 70, 18 30, 48 24 C 74 20, 94 36, 96 52 C 98 72, 90 90, 74 100 C 58 108, 30 108, 20 98 Z", p.c(SKIN))
    s += p.d(path("M56 96 C 76 92, 86 78, 86 62", stroke=BELLY, stroke_width=9, stroke_linecap="round"))
    s += p.d(path("M30 40 q8 -10 18 -10 M26 56 q8 -8 16 -8", stroke=DARK, stroke_width=4.5, stroke_linecap="round"))
    # stone plates grown on the back
    s += path("M30 34 l6 -12 l12 2 l2 10 z M50 26 l8 -10 l12 4 l-2 10 z", p.c(STONE))
    # head low in front, underbite with tusks
    s += path(f"M92 62 L116 {64 + jaw} Q118 {76 + jaw} 106 {80 + jaw} L92 {78 + jaw} Z", p.c(SKIN))
    s += ellipse(98, 58, 17, 15, p.c(SKIN))
    s += p.d(path(f"M104 {70 + jaw} l2 -9 l4 8 M112 {68 + jaw} l1 -7 l3 6", TUSK, stroke_width=2.5))
    s += path("M86 50 Q100 42 114 52 L112 56 Q100 50 88 56 Z", p.c(DARK))  # heavy brow
    s += eye(p, 104, 59, 6, 5.5, 106, 60, 3, white="#ffd23a")
    return s

def frame(p, near, far, near_foot, far_foot, bob=0.0, lean=0.0, jaw=0, extra=""):
    t = f"translate(0 {-bob}) {rot(lean, 40, 96)}"
    (ns, nh), (fs, fh) = near, far
    # shoulders ride on the body, so they follow its transform
    def mv(pt):
        x, y = pt
        a = math.radians(lean)
        dx, dy = x - 40, y - 96
        return (40 + dx * math.cos(a) - dy * math.sin(a), 96 + dx * math.sin(a) + dy * math.cos(a) - bob)
    hipn, hipf = mv((40, 92)), mv((54, 92))
    s = arm(p, mv(fs), fh, DARK, far=True) + leg(p, hipf, far_foot, DARK)
    s += g(torso(p, jaw), t)
    s += leg(p, hipn, near_foot, SKIN) + arm(p, mv(ns), nh, SKIN)
    return svg(128, 128, g(s + extra, stroke=p.o, stroke_width=5, stroke_linejoin="round"))

GF = 101          # fist centre on the ground: its outline reaches the feet's base
GL = 110          # foot base (its outline reaches ~118)
SH_N, SH_F = (66, 62), (74, 56)
WALK = [dict(near=(SH_N, (104, GF)), far=(SH_F, (86, GF - 8)), near_foot=(30, GL), far_foot=(56, GL - 6), lean=-2),
        dict(near=(SH_N, (96, GF - 6)), far=(SH_F, (96, GF - 6)), near_foot=(40, GL - 4), far_foot=(48, GL), bob=4),
        dict(near=(SH_N, (86, GF - 8)), far=(SH_F, (106, GF)), near_foot=(46, GL - 6), far_foot=(40, GL), lean=2),
        dict(near=(SH_N, (94, GF - 4)), far=(SH_F, (98, GF - 8)), near_foot=(38, GL), far_foot=(50, GL - 4), bob=3)]

def impact(p):
    return p.d(path("M80 104 l-10 -4 M82 94 l-8 -8 M124 92 l2 -8", stroke=O, stroke_width=4, stroke_linecap="round")
               + path("M80 118 q4 -8 12 -4 q6 -10 14 -2 q6 -8 12 2 z", "#e8e0d0", stroke_width=3.5))

ATTACK = [dict(near=(SH_N, (64, 30)), far=(SH_F, (80, 26)), near_foot=(34, GL), far_foot=(52, GL), lean=14, jaw=3),
          dict(near=(SH_N, (104, GF)), far=(SH_F, (112, GF - 2)), near_foot=(36, GL), far_foot=(54, GL), lean=-8, bob=-2, jaw=4),
          dict(near=(SH_N, (100, GF - 2)), far=(SH_F, (104, GF - 6)), near_foot=(34, GL), far_foot=(52, GL), lean=-3, jaw=1)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_brute_walk_{i}", frame(Pen(), **kw)))
    for i, kw in enumerate(ATTACK):
        kw = dict(kw)
        if i == 1:
            kw["extra"] = impact(Pen())
        names.append(write(f"enemy_brute_attack_{i}", frame(Pen(), **kw)))
    names.append(write("enemy_brute_flash", frame(Pen(flash=True), **WALK[0])))
    return names

if __name__ == "__main__":
    build()
