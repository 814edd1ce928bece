from common import *

SHELL, SHINE, RED, FUSE, BOOT = "#3b3552", "#6d6592", "#e0302a", "#c9a46a", "#c42a24"

def spark(p, x, y, r, turn):
    pts_ = []
    for i in range(16):
        rr = r if i % 2 == 0 else r * 0.45
        pts_.append(pol(x, y, rr, turn + i * 22.5))
    d = "M" + " L".join(pts(q) for q in pts_) + " Z"
    return p.d(path(d, "#ffb21e", stroke="#c4411a", stroke_width=2.5) + circle(x, y, r * 0.35, "#fff6c0", stroke="none"))

def leg(p, hip, foot):
    return (limb(p, f"M{pts(hip)} L{pts(foot)}", 7, SHELL)
            + path(f"M{foot[0] - 8} {foot[1] + 5} q0 -11 11 -11 q9 0 9 11 z", p.c(BOOT)))

def frame(p, near_foot, far_foot, bob=0.0, rock=0.0, spark_r=10, spark_turn=0, fuse_wave=0):
    s = leg(p, (52, 92 - bob), far_foot) + leg(p, (68, 94 - bob), near_foot)
    b = ""
    fx, fy = 102 + fuse_wave, 20
    b += path(f"M82 38 Q88 28 {96 + fuse_wave} 28 Q104 27 {fx} {fy}", stroke=p.o, stroke_width=9, stroke_linecap="round")
    b += path(f"M82 38 Q88 28 {96 + fuse_wave} 28 Q104 27 {fx} {fy}", stroke=p.c(FUSE), stroke_width=4, stroke_linecap="round")
    b += path("M70 40 L80 28 L94 38 L84 50 Z", p.c(RED))                                           # cap
    b += circle(60, 72, 34, p.c(SHELL))
    b += p.d(path("M36 60 Q42 44 58 40", stroke=SHINE, stroke_width=6, stroke_linecap="round"))
    b += p.d(circle(34, 74, 3, SHINE, stroke="none"))
    b += p.d(path("M28 86 Q60 102 92 86", stroke=RED, stroke_width=6, stroke_linecap="round"))    # red band
    # mean face looking right
    b += eye(p, 78, 64, 7, 8, 81, 66, 3.5) + eye(p, 93, 64, 5, 7.5, 95, 66, 3)
    b += p.d(path("M70 54 l14 6 M99 54 l-8 5", stroke_width=4.5, stroke_linecap="round"))
    b += p.d(path("M76 80 q10 5 18 -2", stroke_width=4, stroke_linecap="round"))
    s += g(b, f"translate(0 {-bob}) {rot(rock, 60, 104)}")
    s += spark(p, 60 + (fx - 60) * math.cos(math.radians(rock)) - (fy - 104) * math.sin(math.radians(rock)),
               104 - bob + (fx - 60) * math.sin(math.radians(rock)) + (fy - 104) * math.cos(math.radians(rock)), spark_r, spark_turn)
    return svg(128, 128, g(s, stroke=p.o, stroke_width=5, stroke_linejoin="round"))

G = 112
WALK = [dict(near_foot=(76, G), far_foot=(44, G - 6), rock=-4, spark_r=11, spark_turn=0),
        dict(near_foot=(62, G - 4), far_foot=(56, G), bob=4, spark_r=8, spark_turn=11, fuse_wave=-2),
        dict(near_foot=(48, G - 6), far_foot=(74, G), rock=4, spark_r=12, spark_turn=5),
        dict(near_foot=(58, G), far_foot=(62, G - 4), bob=4, spark_r=9, spark_turn=16, fuse_wave=2)]

def build():
    names = []
    for i, kw in enumerate(WALK):
        names.append(write(f"enemy_bomber_walk_{i}", frame(Pen(), **kw)))
    names.append(write("enemy_bomber_flash", frame(Pen(flash=True), **WALK[0])))
    return names

if __name__ == "__main__":
    build()
