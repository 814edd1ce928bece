from common import *

SKIN, SHADE, VEIN, PUS, FOOT = "#f6c4d0", "#e59aae", "#c2446a", "#f3e27a", "#d98098"

VEINS_FRONT = "M30 52 q10 6 12 18 M42 70 q-6 8 -14 8 M42 70 q6 6 6 16 M96 46 q-10 8 -10 20 M86 66 q8 4 14 2 M86 66 q-4 10 2 18 M60 26 q4 8 0 16"
VEINS_BACK = "M40 34 q8 10 6 22 M46 56 q-10 4 -16 14 M46 56 q10 6 12 18 M92 40 q-6 10 -2 22 M90 62 q10 6 10 18 M90 62 q-10 6 -14 2 M64 86 q-6 6 -4 14"

def feet(p, ll, lr):
    def foot(x, lift):
        return path(f"M{x-12} {116-lift} q0 -11 12 -11 q12 0 12 11 z", p.c(FOOT))
    return foot(48, ll) + foot(80, lr)

def sac(p, front, face="calm", veins_w=3.5):
    s = ""
    s += path("M64 112 C 20 112, 14 74, 18 60 C 24 30, 44 18, 64 18 C 84 18, 104 30, 110 60 C 114 74, 108 112, 64 112 Z", p.c(SKIN))
    s += p.d(path("M24 80 C 28 100, 46 108, 64 108 C 82 108, 100 100, 104 80 C 96 96, 80 102, 64 102 C 48 102, 32 96, 24 80 Z", SHADE, stroke="none"))
    s += p.d(path(VEINS_FRONT if front else VEINS_BACK, stroke=VEIN, stroke_width=veins_w, stroke_linecap="round"))
    s += p.d(ellipse(44, 38, 9, 6, "#ffffff", stroke="none", opacity=0.75, transform=rot(-30, 44, 38)))
    s += p.d(circle(100, 80, 4, PUS, stroke_width=2.5) + circle(28, 92, 3, PUS, stroke_width=2.5))
    if front:
        if face == "strain":
            s += p.d(path("M46 70 l10 5 l-10 5 M82 70 l-10 5 l10 5", stroke_width=4, stroke_linecap="round"))
        else:
            s += eye(p, 52, 74, 6, 6.5, 53, 76, 3) + eye(p, 76, 74, 6, 6.5, 75, 76, 3)
        if face == "wide":
            s += p.d(ellipse(64, 90, 8, 7, "#5a1f3a", stroke_width=3.5))
        else:
            s += p.d(path("M56 90 q8 -5 16 0", stroke_width=4, stroke_linecap="round")
                     + path("M70 90 q2 6 0 9 q-3 -3 0 -9 z", "#b6e04a", stroke_width=2))
    else:
        s += p.d(circle(64, 56, 3, PUS, stroke_width=2.5))
    return s

def frame(p, front, ll=0, lr=0, sx=1.0, sy=1.0, tilt=0.0, face="calm", veins_w=3.5, extra=""):
    t = f"{rot(tilt, 64, 112)} {about(64, 112, sx, sy)}"
    return svg(128, 128, g(g(sac(p, front, face, veins_w), t) + feet(p, ll, lr) + extra,
                           stroke=p.o, stroke_width=5, stroke_linejoin="round"))

WALK = [dict(ll=6, tilt=-3, sx=0.98, sy=1.02),
        dict(sx=1.06, sy=0.94),
        dict(lr=6, tilt=3, sx=0.98, sy=1.02),
        dict(sx=0.96, sy=1.05)]

def puff(p):
    return p.d(path("M18 112 q-8 -6 -2 -12 q-2 -8 8 -8 M110 112 q8 -6 2 -12 q2 -8 -8 -8", "none", stroke="#ffffff", stroke_width=4, stroke_linecap="round")
               + path("M12 90 l-8 -4 M116 90 l8 -4 M20 76 l-8 -8 M108 76 l8 -8", stroke=O, stroke_width=4, stroke_linecap="round"))

def attacks(p, front):
    return [frame(p, front, sx=1.1, sy=1.06, face="strain", veins_w=5),
            frame(p, front, sx=1.14, sy=0.86, face="wide", veins_w=4, extra=puff(p)),
            frame(p, front, sx=1.02, sy=0.98)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_bloater_walk_{i}", frame(Pen(), True, **kw)))
        names.append(write(f"enemy_bloater_walk_back_{i}", frame(Pen(), False, **kw)))
    for i, s in enumerate(attacks(Pen(), True)):
        names.append(write(f"enemy_bloater_attack_{i}", s))
    for i, s in enumerate(attacks(Pen(), False)):
        names.append(write(f"enemy_bloater_attack_back_{i}", s))
    names.append(write("enemy_bloater_flash", frame(Pen(flash=True), True, **WALK[0])))
    return names

if __name__ == "__main__":
    build()
