from common import *

BROWN, DARK, BELLY, ROCK, ROCK_D, ROCK_L = "#9c6538", "#6e4324", "#d7a46e", "#a8a196", "#6f6a64", "#cfc9bf"

def boulder(p, cx, cy, s=1.0, turn=0.0):
    base = [(-22, -4), (-14, -18), (2, -22), (18, -14), (23, 2), (14, 18), (-4, 21), (-19, 13)]
    q = [(cx + x * s, cy + y * s) for x, y in base]
    d = "M" + " L".join(pts(v) for v in q) + " Z"
    det = p.d(path(f"M{cx - 12 * s} {cy - 8 * s} q6 -6 14 -6", stroke=ROCK_L, stroke_width=4, stroke_linecap="round")
              + path(f"M{cx + 4 * s} {cy + 2 * s} l8 6 M{cx + 4 * s} {cy + 2 * s} l-6 8 M{cx + 4 * s} {cy + 2 * s} l2 -8",
                     stroke=ROCK_D, stroke_width=3, stroke_linecap="round"))
    return g(path(d, p.c(ROCK)) + det, rot(turn, cx, cy))

def feet(p, ll, lr):
    def foot(x, lift):
        return path(f"M{x-15} {115-lift} q0 -12 15 -12 q15 0 15 12 z", p.c(DARK))
    return foot(46, ll) + foot(82, lr)

def arm(p, sh, hand, col=BROWN):
    el = knee(sh, hand, 18, 18, bend=-1 if hand[0] < 64 else 1)
    return limb(p, f"M{pts(sh)} L{pts(el)} L{pts(hand)}", 11, col) + circle(hand[0], hand[1], 7.5, p.c(col), stroke_width=4)

def body(p, front, mouth="grin"):
    s = ""
    s += path("M32 66 L14 56 L34 58 Z M96 66 L114 56 L94 58 Z", p.c(BROWN))                   # ears
    s += path("M28 108 C 22 80, 30 50, 64 50 C 98 50, 106 80, 100 108 C 86 115, 42 115, 28 108 Z", p.c(BROWN))
    if front:
        s += p.d(path("M40 104 C 40 88, 50 82, 64 82 C 78 82, 88 88, 88 104", BELLY, stroke="none"))
        s += eye(p, 52, 68, 8, 8.5, 52, 70, 4) + eye(p, 76, 68, 8, 8.5, 76, 70, 4)
        s += p.d(path("M42 58 l16 4 M86 58 l-16 4", stroke_width=5, stroke_linecap="round"))
        if mouth == "grin":
            s += p.d(path("M50 84 q14 8 28 0", stroke_width=4.5, stroke_linecap="round")
                     + path("M53 85 l2 -6 l3 6 M75 85 l-2 -6 l-3 6", "#ffffff", stroke_width=2.5))
        else:
            s += p.d(ellipse(64, 88, 9, 7, "#5a1f3a", stroke_width=4))
    else:
        s += p.d(path("M44 62 q20 -8 40 0 M40 80 q24 -8 48 0", stroke=DARK, stroke_width=5, stroke_linecap="round")
                 + path("M58 52 l6 -8 l6 8", "#5a3a20", stroke_width=3.5))
    return s

def frame(p, front, ll=0, lr=0, bob=0.0, tilt=0.0, hands=((44, 42), (84, 42)), rock=(64, 30, 1.0, 0.0),
          rock_front=True, mouth="grin", extra=""):
    sh = ((38, 70), (90, 70))
    t = f"translate(0 {-bob}) {rot(tilt, 64, 110)}"
    arms = arm(p, sh[0], hands[0]) + arm(p, sh[1], hands[1])
    b = g(body(p, front, mouth), about(64, 110, 1.0, 0.9))
    r = boulder(p, *rock) if rock else ""
    # from the front the raised arms sit over the body; the rock sits between the hands
    inner = (b + r + arms) if rock_front else (r + b + arms)
    return svg(128, 128, g(g(inner, t) + feet(p, ll, lr) + extra, stroke=p.o, stroke_width=5, stroke_linejoin="round"))

WALK = [dict(ll=7, tilt=-4, bob=3, rock=(64, 30, 1.0, -4), hands=((44, 42), (84, 42))),
        dict(bob=0, rock=(64, 32, 1.0, 0), hands=((44, 44), (84, 44))),
        dict(lr=7, tilt=4, bob=3, rock=(64, 30, 1.0, 4), hands=((44, 42), (84, 42))),
        dict(bob=1, rock=(64, 31, 1.0, 0), hands=((44, 43), (84, 43)))]

def whoosh(p, y):
    return p.d(path(f"M36 {y} Q64 {y - 22} 92 {y}", stroke="#ffffff", stroke_width=4, stroke_linecap="round")
               + path(f"M46 {y + 10} Q64 {y - 4} 82 {y + 10}", stroke="#ffffff", stroke_width=3, stroke_linecap="round"))

def attacks(p, front):
    return [frame(p, front, tilt=0, bob=-2, hands=((40, 50), (88, 50)), rock=(64, 46, 0.9, -10), rock_front=not front, mouth="open"),
            frame(p, front, bob=3, hands=((36, 26), (92, 26)), rock=None, mouth="open", extra=whoosh(p, 22)),
            frame(p, front, hands=((30, 60), (98, 60)), rock=None)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_lobber_walk_{i}", frame(Pen(), True, **kw)))
        names.append(write(f"enemy_lobber_walk_back_{i}", frame(Pen(), False, **kw)))
    for i, s in enumerate(attacks(Pen(), True)):
        names.append(write(f"enemy_lobber_attack_{i}", s))
    for i, s in enumerate(attacks(Pen(), False)):
        names.append(write(f"enemy_lobber_attack_back_{i}", s))
    names.append(write("enemy_lobber_flash", frame(Pen(flash=True), True, **WALK[0])))
    return names

if __name__ == "__main__":
    build()
