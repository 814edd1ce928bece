from common import *

MAG, MAG_D, MAG_L, LEG, GOLD, EYE, ORB, FANG = "#8a1f6a", "#5e1249", "#e0509e", "#62164f", "#ffc93a", "#ffe66a", "#ff4fc0", "#f3dce8"
SW = 7
C = (160, 128)                     # where the legs meet, under the head
ANGLES = [(34, 100), (66, 100), (106, 106), (136, 130)]   # front to back: degrees away from +x, reach

def leg(p, ang, reach, sgn, swing):
    a = sgn * (ang + swing)
    root = pol(C[0], C[1], 22, a)
    kn = pol(C[0], C[1], reach * 0.6, a - sgn * 6)
    tip = pol(C[0], C[1], reach, a + sgn * 10)
    return (limb(p, f"M{pts(root)} L{pts(kn)}", 13, LEG) + limb(p, f"M{pts(kn)} L{pts(tip)}", 9, LEG)
            + p.d(circle(kn[0], kn[1], 5, MAG_L, stroke="none")))

def fangs(p, gape):
    s = ""
    for sgn in (-1, 1):
        a0 = sgn * (8 + gape)
        bx, by = 196, 128 + sgn * 9
        tip = pol(bx, by, 30, a0)
        inner = pol(tip[0], tip[1], 14, a0 + 180 - sgn * 35)
        s += path(f"M{bx - 4} {by - 9 * sgn} Q{pts(pol(bx, by, 20, a0 - sgn * 25))} {pts(tip)} L{pts(inner)} L{bx - 2} {by + 4 * sgn} Z",
                  p.c(FANG), stroke_width=5)
    return s

def orb(p, x, y, r):
    return (circle(x, y, r, p.c(ORB), stroke_width=5)
            + p.d(circle(x + r * 0.25, y - r * 0.3, r * 0.35, "#ffe0f4", stroke="none")))

def frame(p, swing, abd=1.0, gape=0, glow=0.0, extra=""):
    s = ""
    for i, (ang, reach) in enumerate(ANGLES):
        # alternating sets of four legs step together
        sw = swing if i % 2 == 0 else -swing
        s += leg(p, ang, reach, -1, sw) + leg(p, ang, reach, 1, -sw)
    # abdomen with the queen's mark and a crown of spines
    ab = ""
    ab += path("M30 128 l-16 -10 l4 10 l-4 10 z", p.c(MAG_D))
    ab += ellipse(88, 128, 60, 50, p.c(MAG))
    ab += p.d(path("M50 128 C 60 104, 80 100, 96 112 C 112 100, 132 104, 138 128 C 132 152, 112 156, 96 144 C 80 156, 60 152, 50 128 Z",
                   MAG_L, stroke_width=5))
    ab += p.d(path("M70 128 L96 118 L122 128 L96 138 Z", MAG_D, stroke="none"))
    ab += p.d(ellipse(62, 96, 18, 8, "#b84a96", stroke="none", transform=rot(-20, 62, 96)))
    ab += p.d("".join(circle(x, y, 7, "#f7d6ea", stroke_width=4) for x, y in ((40, 104), (34, 130), (40, 154))))    # eggs
    s += g(ab, about(98, 128, abd, abd))
    s += fangs(p, gape)
    s += ellipse(170, 128, 36, 32, p.c(MAG_D))
    # golden crown on the head
    s += path("M146 110 L150 86 L162 102 L172 80 L182 102 L194 86 L196 112 Q170 122 146 110 Z", p.c(GOLD), stroke_width=5)
    s += p.d(circle(172, 106, 4.5, "#e0302a", stroke="none"))
    # eyes: two big, four small, facing +x
    eyes = [(188, 120, 6), (188, 136, 6), (180, 114, 3.5), (180, 142, 3.5), (196, 126, 3.5), (196, 130, 3.5)]
    s += p.d("".join(circle(x, y, r + glow, EYE, stroke_width=3) for x, y, r in eyes))
    # drawn around x = 120; shifted so the whole queen sits centred on the canvas
    return svg(256, 256, g(s + extra, "translate(120 124) scale(0.92) translate(-122 -128)", stroke=p.o, stroke_width=SW, stroke_linejoin="round"))

WALK = [dict(swing=7), dict(swing=0, abd=1.03), dict(swing=-7), dict(swing=0, abd=0.97)]

ATTACK = [dict(swing=0, abd=1.08, gape=30, glow=1),
          dict(swing=3, abd=0.94, gape=40, glow=1.5),
          dict(swing=0, abd=1.0, gape=12, glow=0.5)]

def volley(p):
    return orb(p, 234, 128, 13) + orb(p, 222, 88, 11) + orb(p, 222, 168, 11)

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_broodmother_walk_{i}", frame(Pen(sw=SW), **kw)))
    for i, kw in enumerate(ATTACK):
        kw = dict(kw)
        if i == 0:
            kw["extra"] = Pen().d(circle(214, 128, 8, ORB, stroke_width=4, opacity=0.85))
        if i == 1:
            kw["extra"] = volley(Pen())
        names.append(write(f"enemy_broodmother_attack_{i}", frame(Pen(sw=SW), **kw)))
    names.append(write("enemy_broodmother_flash", frame(Pen(flash=True, sw=SW), **WALK[0])))
    return names

if __name__ == "__main__":
    build()
