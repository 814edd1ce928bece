from common import *

BODY, SPOT, SAC, LEG, MOUTH, GLOB = "#a3e03c", "#5f9a22", "#e4ff8c", "#7fba2a", "#4a1a32", "#c4f54a"

def leg(p, hip, foot):
    k = knee(hip, foot, 12, 12, bend=-1)
    toes = p.d(path(f"M{pts(foot)} l5 -4 M{pts(foot)} l6 1 M{pts(foot)} l4 5", stroke=O, stroke_width=3, stroke_linecap="round"))
    return limb(p, f"M{pts(hip)} L{pts(k)} L{pts(foot)}", 6, LEG) + circle(foot[0], foot[1], 4.5, p.c(LEG), stroke_width=3.5)

def glob(p, x, y, r):
    return (path(f"M{x - r * 2.2} {y} Q{x - r} {y - r * 0.9} {x} {y - r} A{r} {r} 0 0 1 {x} {y + r} Q{x - r} {y + r * 0.9} {x - r * 2.2} {y} Z",
                 p.c(GLOB), stroke_width=3.5)
            + p.d(circle(x + r * 0.2, y - r * 0.35, r * 0.3, "#f6ffd0", stroke="none")))

def head(p, gape):
    """Round head whose front splits open like a pair of jaws; gape 0..1."""
    cx, cy, r = 84, 64, 28
    th = 4 + 40 * gape
    px, py = cx - 2, cy
    ax, ay = pol(cx, cy, r, th)
    bx, by = pol(cx, cy, r, -th)
    s = ""
    if gape > 0:
        tx, ty = pol(cx, cy, r - 4, th - 4)
        ux, uy = pol(cx, cy, r - 4, -th + 4)
        s += path(f"M{px - 4} {py} L{pts((tx, ty))} A{r - 4} {r - 4} 0 0 0 {pts((ux, uy))} Z", p.c(MOUTH))
        s += p.d(ellipse(px + 4, py, 6 + 4 * gape, 3 + 5 * gape, "#e05a8a", stroke="none"))
    s += path(f"M{px} {py} L{pts((ax, ay))} A{r} {r} 0 1 1 {pts((bx, by))} Z", p.c(BODY))
    if gape > 0:
        # teeth along both jaws
        for k in (0.55, 0.8):
            for sgn in (1, -1):
                x0, y0 = px + (ax - px) * k, py + sgn * (ay - py) * k
                s += p.d(path(f"M{x0 - 4} {y0} L{x0 + 4} {y0} L{x0} {y0 - sgn * 7} Z", "#ffffff", stroke_width=1.5))
    else:
        s += p.d(path(f"M{px} {py} L{pts((ax, ay))}", stroke_width=4))
    return s

def frame(p, legs, wiggle=0.0, swell=1.0, nozzle=0.0, sac=1.0, extra=""):
    s = ""
    for hip, foot in legs:
        s += leg(p, hip, foot)
    b = ""
    b += path("M34 64 Q20 58 10 64 Q20 70 34 64 Z", p.c(BODY))                              # tail nub
    b += ellipse(60, 64, 34, 27, p.c(BODY))
    b += head(p, nozzle)
    # toxic sac on the back
    b += p.d(ellipse(52, 64, 16 * sac, 13 * sac, SAC, stroke_width=4))
    b += p.d(circle(47, 60, 4 * sac, "#ffffff", stroke="none", opacity=0.8))
    b += p.d(circle(32, 50, 4, SPOT, stroke="none") + circle(36, 80, 5, SPOT, stroke="none")
             + circle(70, 42, 4, SPOT, stroke="none") + circle(68, 87, 3.5, SPOT, stroke="none"))
    # bulging eyes on top of the head, looking ahead
    for y in (46, 82):
        b += ellipse(78, y, 10, 9, p.c(BODY), stroke_width=4)
        b += p.d(ellipse(79, y, 7, 6.5, "#fff7c8", stroke_width=2.5) + circle(82, y, 3.2, O, stroke="none"))
    s += g(b, f"{rot(wiggle, 60, 64)} {about(60, 64, swell, swell)}")
    return svg(128, 128, g(s + extra, stroke=p.o, stroke_width=5, stroke_linejoin="round"))

# leg pairs (hip, foot); diagonal pairs step together
def legs(a):
    fl, fr, bl, br = a
    return [((72, 44), (80 + fl, 24)), ((72, 84), (80 + fr, 104)), ((42, 46), (30 + bl, 26)), ((42, 82), (30 + br, 102))]

WALK = [dict(legs=legs((8, -6, -6, 8)), wiggle=-4, sac=1.0),
        dict(legs=legs((0, 0, 0, 0)), wiggle=0, sac=1.06),
        dict(legs=legs((-6, 8, 8, -6)), wiggle=4, sac=1.0),
        dict(legs=legs((0, 0, 0, 0)), wiggle=0, sac=0.95)]

ATTACK = [dict(legs=legs((0, 0, 0, 0)), swell=1.08, sac=1.25, nozzle=0.0),
          dict(legs=legs((-4, -4, 2, 2)), swell=0.96, sac=0.8, nozzle=1.0),
          dict(legs=legs((0, 0, 0, 0)), swell=1.0, sac=0.9, nozzle=0.35)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_spitter_walk_{i}", frame(Pen(), **kw)))
    for i, kw in enumerate(ATTACK):
        kw = dict(kw)
        if i == 1:
            kw["extra"] = glob(Pen(), 116, 64, 8)
        if i == 2:
            kw["extra"] = ""
        names.append(write(f"enemy_spitter_attack_{i}", frame(Pen(), **kw)))
    names.append(write("enemy_spitter_flash", frame(Pen(flash=True), **WALK[0])))
    return names

if __name__ == "__main__":
    build()
