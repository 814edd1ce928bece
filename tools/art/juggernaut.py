from common import *

RED, RED_D, STEEL, STEEL_D, STEEL_L, HORN, GLOW, BELT = "#c8372d", "#8e2420", "#8d93a0", "#5d6270", "#c3c8d2", "#efe6d0", "#ffd23a", "#4a3328"
SW = 7

def boot(p, x, lift):
    y = 236 - lift
    return (path(f"M{x - 30} {y} q0 -30 30 -30 q30 0 30 30 z", p.c(STEEL_D))
            + p.d(path(f"M{x - 18} {y - 18} h36", stroke=STEEL_L, stroke_width=5, stroke_linecap="round")))

def leg(p, x, lift):
    return limb(p, f"M{x} 170 L{x} {212 - lift}", 36, RED_D) + boot(p, x, lift)

def gauntlet(p, x, y, s=1.0):
    d = f"M{x - 22 * s} {y - 16 * s} h{44 * s} q6 0 6 10 v{20 * s} q0 14 -14 14 h{-28 * s} q-14 0 -14 -14 v{-20 * s} q0 -10 6 -10 z"
    return path(d, p.c(STEEL)) + p.d(path(f"M{x - 14 * s} {y + 2} v{12 * s} M{x} {y + 2} v{12 * s} M{x + 14 * s} {y + 2} v{12 * s}",
                                           stroke=STEEL_D, stroke_width=4, stroke_linecap="round"))

def arm(p, sh, hand, bend):
    el = knee(sh, hand, 46, 46, bend=bend)
    return (limb(p, f"M{pts(sh)} L{pts(el)}", 34, RED) + limb(p, f"M{pts(el)} L{pts(hand)}", 28, RED)
            + gauntlet(p, hand[0], hand[1]))

def pauldron(p, cx, cy, sgn):
    s = path(f"M{cx - 6 * sgn} {cy - 34} l{26 * sgn} -26 l-2 {30}", p.c(HORN))          # spike
    s += path(f"M{cx - 40} {cy + 14} C {cx - 40} {cy - 30}, {cx + 40} {cy - 30}, {cx + 40} {cy + 14} Q{cx} {cy + 26} {cx - 40} {cy + 14} Z", p.c(STEEL))
    s += p.d(path(f"M{cx - 28} {cy - 4} Q{cx} {cy - 22} {cx + 28} {cy - 4}", stroke=STEEL_L, stroke_width=5, stroke_linecap="round")
             + circle(cx - 20 * sgn, cy + 8, 4, STEEL_D, stroke="none") + circle(cx + 4 * sgn, cy + 12, 4, STEEL_D, stroke="none"))
    return s

def horns(p):
    return (path("M100 64 C 70 60, 54 44, 58 16 C 72 36, 86 42, 108 46 Z", p.c(HORN))
            + path("M156 64 C 186 60, 202 44, 198 16 C 184 36, 170 42, 148 46 Z", p.c(HORN)))

def torso(p, front, mouth=0):
    s = ""
    s += path("M52 110 C 52 80, 84 66, 128 66 C 172 66, 204 80, 204 110 C 204 150, 186 180, 128 184 C 70 180, 52 150, 52 110 Z", p.c(RED))
    if front:
        # breastplate
        s += path("M76 96 Q128 80 180 96 L172 150 Q128 166 84 150 Z", p.c(STEEL))
        s += p.d(path("M128 88 V158", stroke=STEEL_D, stroke_width=5) + path("M90 104 Q128 92 166 104", stroke=STEEL_L, stroke_width=5, stroke_linecap="round")
                 + "".join(circle(x, y, 4, STEEL_D, stroke="none") for x, y in ((88, 110), (168, 110), (94, 142), (162, 142))))
    else:
        s += path("M72 92 Q128 74 184 92 L176 164 Q128 180 80 164 Z", p.c(STEEL))
        s += p.d("".join(path(f"M{128 - 10} {y + 14} L128 {y} L{128 + 10} {y + 14} Z", HORN, stroke_width=5) for y in (90, 114, 138))
                 + "".join(circle(x, y, 4, STEEL_D, stroke="none") for x, y in ((86, 104), (170, 104), (90, 152), (166, 152))))
    s += path("M70 168 Q128 186 186 168 L188 186 Q128 204 68 186 Z", p.c(BELT))                  # belt
    if front:
        s += path("M116 176 h24 l-4 20 h-16 z", p.c(STEEL_L)) + p.d(circle(128, 185, 5, RED, stroke_width=3))
    s += horns(p)
    # helmeted head sunk between the shoulders
    s += path("M96 84 C 92 44, 112 32, 128 32 C 144 32, 164 44, 160 84 Q128 96 96 84 Z", p.c(STEEL))
    if front:
        s += p.d(path("M104 60 H152 M128 52 V80", stroke=O, stroke_width=9, stroke_linecap="round")
                 + path("M108 60 H122 M134 60 H148", stroke=GLOW, stroke_width=4.5, stroke_linecap="round"))
        s += path(f"M106 84 Q128 {98 + mouth} 150 84", p.c(RED_D))
        s += p.d(path(f"M112 86 l4 -12 l5 11 M144 86 l-4 -12 l-5 11", "#ffffff", stroke_width=3))
    else:
        s += p.d(path("M104 48 Q128 40 152 48 M102 66 Q128 58 154 66", stroke=STEEL_D, stroke_width=5, stroke_linecap="round"))
    return s

def frame(p, front, ll=0, lr=0, bob=0.0, tilt=0.0, sx=1.0, sy=1.0, hands=((44, 190), (212, 190)), arms_front=False, mouth=0, extra=""):
    t = f"translate(0 {-bob}) {rot(tilt, 128, 230)} {about(128, 230, sx, sy)}"
    sh = ((62, 104), (194, 104))
    raised = hands[0][1] < sh[0][1]
    # raised arms bend their elbows outwards, hanging ones inwards
    arms = arm(p, sh[0], hands[0], -1 if raised else 1) + arm(p, sh[1], hands[1], 1 if raised else -1)
    pauls = pauldron(p, 58, 96, -1) + pauldron(p, 198, 96, 1)
    body = torso(p, front, mouth)
    inner = body + pauls + arms if arms_front else arms + body + pauls
    legs = leg(p, 96, ll) + leg(p, 160, lr)
    return svg(256, 256, g(legs + g(inner, t) + extra, stroke=p.o, stroke_width=SW, stroke_linejoin="round"))

WALK = [dict(ll=14, tilt=-3, bob=4, hands=((40, 178), (214, 196))),
        dict(sx=1.03, sy=0.97, hands=((42, 190), (212, 190))),
        dict(lr=14, tilt=3, bob=4, hands=((42, 196), (216, 178))),
        dict(sx=1.02, sy=0.98, bob=1, hands=((44, 188), (212, 188)))]

def quake(p):
    return p.d(path("M128 236 l-20 -10 l-14 8 M128 236 l22 -8 l12 8 M128 236 l-4 -14", stroke=O, stroke_width=5, stroke_linecap="round", stroke_linejoin="round")
               + path("M52 240 q6 -16 22 -10 q8 -16 26 -8 M204 240 q-6 -16 -22 -10 q-8 -16 -26 -8", "none", stroke="#ffffff", stroke_width=6, stroke_linecap="round")
               + path("M40 200 l-16 -6 M36 222 l-18 0 M216 200 l16 -6 M220 222 l18 0", stroke=O, stroke_width=5, stroke_linecap="round"))

def attacks(p, front):
    return [frame(p, front, sx=0.96, sy=1.04, bob=-2, hands=((60, 44), (196, 44)), arms_front=True, mouth=6),
            frame(p, front, sx=1.08, sy=0.9, hands=((108, 208), (148, 208)), arms_front=front, mouth=10, extra=quake(p)),
            frame(p, front, sx=1.02, sy=0.98, hands=((56, 200), (200, 200)), mouth=2)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_juggernaut_walk_{i}", frame(Pen(sw=SW), True, **kw)))
        names.append(write(f"enemy_juggernaut_walk_back_{i}", frame(Pen(sw=SW), False, **kw)))
    for i, s in enumerate(attacks(Pen(sw=SW), True)):
        names.append(write(f"enemy_juggernaut_attack_{i}", s))
    for i, s in enumerate(attacks(Pen(sw=SW), False)):
        names.append(write(f"enemy_juggernaut_attack_back_{i}", s))
    names.append(write("enemy_juggernaut_flash", frame(Pen(flash=True, sw=SW), True, **WALK[0])))
    return names

if __name__ == "__main__":
    build()
