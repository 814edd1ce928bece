"""The weapons' projectiles (pointing +x) and effects: muzzle flash, burning ground, thunder strike,
laser and photon rays, the hand's rank-up flash and the hero's upgrade burst."""
import math, random
from common import *
from weapons import (SW, STEEL, STEEL_D, GUN, GOLD, GOLD_L, CYAN, CYAN_L, VIOLET, VIOLET_L, glow, hl, bolt, star_pts,
                     flame, boomerang_shape, shuriken_shape, bottle, alarm_bomb)
from shared import puffs, SMOKE, SMOKE_O, SMOKE_S

BOLT_O = "#1d2f6b"      # the existing lightning art's outline

def lined(body, w=SW):
    return g(body, stroke=O, stroke_width=w, stroke_linejoin="round")

def trail(gid, x0, x1, cy, h, col, peak=0.7):
    """A streak fading in from x0 towards x1 behind a projectile."""
    return (f'<defs><linearGradient id="{gid}" x1="0" x2="1"><stop offset="0" stop-color="{col}" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="{col}" stop-opacity="{peak}"/></linearGradient></defs>\n'
            + path(f"M{x0} {cy} Q{(x0 + x1) / 2} {cy - h / 2} {x1} {cy - h / 2} L{x1} {cy + h / 2} Q{(x0 + x1) / 2} {cy + h / 2} {x0} {cy} Z",
                   f"url(#{gid})", stroke="none"))

# ---- projectiles ---------------------------------------------------------------------------

def bullets():
    out = {}
    out["bullet_pistol"] = svg(32, 16, trail("t", 0, 16, 8, 6, "#ffd23a")
                               + lined(path("M12 4.5 H22 Q29 5 30 8 Q29 11 22 11.5 H12 Z", "#ffb21e")
                                       + hl("M15 6.8 H24", "#fff2a8", 1.8), 3))
    arrow = (path("M6 8 H50", stroke=O, stroke_width=8, stroke_linecap="round") + path("M6 8 H50", stroke="#f0d6a0", stroke_width=3.5, stroke_linecap="round")
             + path("M6 8 L3 2 L14 5 L16 8 L14 11 L3 14 Z", "#e8403a", stroke_width=2.8)
             + path("M48 3 L62 8 L48 13 L51 8 Z", STEEL, stroke_width=3))
    out["bullet_arrow"] = svg(64, 16, lined(arrow, 3.5))
    out["bullet_pellet"] = svg(16, 16, trail("t", 0, 8, 8, 5, "#ffd23a", 0.6)
                               + lined(circle(9.5, 8, 4.5, "#ffc23a") + circle(8.5, 6.8, 1.6, "#fff2a8", stroke="none"), 2.8))
    out["bullet_boomerang"] = svg(96, 96, lined(g(boomerang_shape(), "translate(48 48) translate(-49 -22)")))
    star = glow("g", 16, 16, 16, "#ff8ad8", 0.9) + lined(path(star_pts(17, 16, 12, 5, 5, turn=0), GOLD, stroke_width=3.2)
                                                         + path(star_pts(17, 16, 6, 2.8, 5, turn=0), GOLD_L, stroke="none"), 3.2)
    out["bullet_star"] = svg(32, 32, star)
    olive, olive_l = "#7a9a3a", "#b0cc6a"
    shell = (puffs(7, 16, 3, 3.5, 3, 7, SMOKE, SMOKE_O, 1.5, 0.7)
             + lined(path("M8 8 H20 Q29 8 29 16 Q29 24 20 24 H8 Q6 16 8 8 Z", olive)
                     + path("M14 8 V24", stroke=O, stroke_width=2.5) + path("M14 8 V24", stroke=GOLD, stroke_width=1.2)
                     + hl("M17 11.5 H23", olive_l, 2.2), 3))
    out["bullet_grenade"] = svg(32, 32, shell)
    dart = (path("M0 12 Q6 6 10 9 Q13 11 14 8", stroke="#8d93a0", stroke_width=1.3)
            + glow("g", 27, 8, 5, CYAN, 1.0)
            + lined(path("M10 5 H20 V11 H10 Q8 8 10 5 Z", "#ffcf2a") + path("M20 6 H25 L30 8 L25 10 H20 Z", STEEL), 2.5))
    out["bullet_dart"] = svg(32, 16, dart)
    spike = lined(path("M3 4 Q10 8 3 12 Z", "#c0703a", stroke_width=2.5) + path("M5 4.5 Q12 5 30 8 Q12 11 5 11.5 Q8 8 5 4.5 Z", "#eef0f4")
                  + hl("M9 7 L22 7.8", "#ffffff", 1.3), 2.5)
    out["bullet_spike"] = svg(32, 16, spike)
    out["bullet_flame"] = svg(48, 48, glow("g", 26, 24, 21, "#ffb21e", 0.75, ry=23) + lined(flame(4, 24, 40, 34), 3.5))
    out["bullet_shuriken"] = svg(48, 48, lined(g(shuriken_shape(0, 0, 0), "translate(24 24) scale(0.92)"), SW))
    out["bullet_molotov"] = svg(64, 32, lined(g(bottle(0, 0, 24), "scale(0.66)"), SW))
    soul = (trail("t", 0, 30, 24, 18, VIOLET, 0.8) + glow("g", 30, 24, 18, VIOLET, 0.9)
            + lined(path("M6 24 Q14 17 22 16 Q24 12 30 11 A13 13 0 0 1 30 37 Q24 36 22 32 Q14 31 6 24 Z", VIOLET, stroke_width=3.2)
                    + path("M12 24 Q18 21 24 20", stroke=VIOLET_L, stroke_width=2, stroke_linecap="round")
                    + ellipse(32, 21, 2.4, 3.4, O, stroke="none") + ellipse(38, 21, 2.4, 3.4, O, stroke="none")
                    + path("M32 29 q3 2 6 0", stroke=O, stroke_width=2, stroke_linecap="round")
                    + circle(37, 16, 2.2, "#ffffff", stroke="none"), 3.2))
    out["bullet_soul"] = svg(48, 48, soul)
    plasma = (trail("t", 0, 26, 24, 16, VIOLET, 0.7) + glow("g", 28, 24, 20, VIOLET, 1.0)
              + lined(circle(28, 24, 11, VIOLET, stroke_width=3.2) + circle(28, 24, 6, VIOLET_L, stroke="none") + circle(29.5, 22.5, 2.6, "#ffffff", stroke="none"), 3.2)
              + bolt(36, 10, 8, 6, VIOLET_L, 1.6) + bolt(36, 38, 8, -6, VIOLET_L, 1.6) + bolt(16, 12, -6, 4, VIOLET_L, 1.4))
    out["bullet_plasma"] = svg(48, 48, plasma)
    # the planted bomb ticks: the lamp and the dial's hand run from green to red, the last frame glows
    # the planted bomb ticks: the long hand runs up to twelve and the lamp from green to red; the last frame glows
    ticks = [("#6aff5a", 180, None, "#332c44"), ("#ffe03a", -150, None, "#3a2c44"), ("#ff9a1e", -120, "#ff9a1e", "#4a2c3a"),
             ("#ff3a2a", -90, "#ff2a1a", "#8a1a24")]
    for i, (light, turn, halo, shell) in enumerate(ticks):
        out[f"bullet_timer_bomb_{i}"] = svg(64, 64, lined(alarm_bomb(32, 34, light, turn, halo, lamp=4 + 1.5 * i,
                                                                     dial="#ffd4c8" if i == 3 else "#fff7e6", shell=shell)))
    return [write(n, s) for n, s in out.items()]

# ---- muzzle flash --------------------------------------------------------------------------

def muzzle():
    frames = [
        path(star_pts(10, 24, 10, 4.5, 6, turn=0), "#ffd23a", stroke="#c4411a", stroke_width=2.5, stroke_linejoin="round")
        + circle(10, 24, 4, "#ffffff"),
        glow("g", 18, 24, 22, "#ffb21e", 0.7)
        + g(path("M4 24 L44 24 L24 12 Z M4 24 L44 24 L24 36 Z", "#ffb21e") + path("M6 24 L30 6 L20 24 Z M6 24 L30 42 L20 24 Z", "#ffb21e")
            + path("M8 24 L38 24 L22 17 Z M8 24 L38 24 L22 31 Z", "#fff6c0", stroke="none") + circle(12, 24, 6, "#ffffff", stroke="none"),
            stroke="#c4411a", stroke_width=2.5, stroke_linejoin="round"),
        puffs(22, 24, 9, 5, 5, 3, SMOKE, SMOKE_O, 1.5, 0.7)
        + g(path("M30 16 l8 -5 M32 32 l8 5 M36 24 h9", stroke="#ffd23a", stroke_width=3, stroke_linecap="round"), opacity=0.9),
    ]
    return [write(f"fx_muzzle_{i}", svg(48, 48, f)) for i, f in enumerate(frames)]

# ---- burning ground ------------------------------------------------------------------------

FIRE_SPOTS = [(64, 52, 1.0, 0.0), (44, 62, 0.8, 0.3), (84, 62, 0.85, 0.6), (56, 74, 1.1, 0.15), (76, 78, 0.95, 0.8),
              (36, 80, 0.7, 0.45), (92, 84, 0.7, 0.05), (64, 92, 0.9, 0.55), (48, 94, 0.65, 0.9), (82, 98, 0.6, 0.35)]

def tongue(x, y, h, lean):
    """One flame tongue standing on the ground at (x, y), its tip leaning by `lean`."""
    w = h * 0.42
    tip = (x + lean, y - h)
    outer = (f"M{x - w} {y} Q{x - w * 1.1} {y - h * 0.5} {tip[0]} {tip[1]} Q{x + w * 1.1} {y - h * 0.5} {x + w} {y} "
             f"Q{x} {y + w * 0.45} {x - w} {y} Z")
    inner = (f"M{x - w * 0.55} {y} Q{x - w * 0.6} {y - h * 0.35} {x + lean * 0.6} {y - h * 0.62} Q{x + w * 0.6} {y - h * 0.35} {x + w * 0.55} {y} "
             f"Q{x} {y + w * 0.3} {x - w * 0.55} {y} Z")
    return path(outer, "#ff6a1e", stroke="#8a1a0a", stroke_width=3) + path(inner, GOLD, stroke="none") + ellipse(x, y - h * 0.12, w * 0.3, h * 0.1, "#fff6c0", stroke="none")

def fire_body(phase, size, glow_peak, embers=True):
    """phase 0..1 runs once round the loop; every motion is periodic in it, so frame 3 flows into frame 0."""
    s = glow("g", 64, 74, 60, "#ff8a1e", glow_peak)
    s += ellipse(64, 78, 46, 30, "#8a1a0a", fill_opacity=0.55 * glow_peak)
    s += ellipse(64, 78, 34, 21, "#e8432a", fill_opacity=0.6 * glow_peak)
    for x, y, k, ph in sorted(FIRE_SPOTS, key=lambda t: t[1]):
        a = 2 * math.pi * (phase + ph)
        h = size * 28 * k * (1 + 0.22 * math.sin(a))
        if h > 3:
            s += tongue(x, y, h, 4 * math.sin(a + 1.3) * k)
    if embers:
        for i, (x, ph) in enumerate([(50, 0.0), (70, 0.5), (86, 0.25), (40, 0.75)]):
            t = (phase + ph) % 1.0
            y = 70 - 56 * t
            s += circle(x + 4 * math.sin(2 * math.pi * t), y, 2.6 * (1 - t) + 0.6, "#ffd23a", fill_opacity=1 - t)
    # the burning patch sits on the canvas centre, the flames rise above it
    return g(s, "translate(0 -12)")

def fire():
    names = [write(f"fx_fire_{i}", svg(128, 128, fire_body(i / 4, 1.0, 0.7))) for i in range(4)]
    for i, (size, peak) in enumerate([(0.65, 0.5), (0.38, 0.32), (0.16, 0.18)]):
        body = fire_body(i / 4 + 0.1, size, peak, embers=i == 0)
        body += puffs(64, 60 - 4 * i, 14 + 4 * i, 7 + i, 5, 40 + i, SMOKE_S, SMOKE_O, 1.5, 0.25 + 0.15 * i)
        names.append(write(f"fx_fire_fade_{i}", svg(128, 128, body)))
    # the mark left on the ground: soft soot, darker blots, a few dying embers
    scorch = ('<defs><radialGradient id="s"><stop offset="0" stop-color="#1a0f0c" stop-opacity="0.7"/>'
              '<stop offset="0.6" stop-color="#2a1a14" stop-opacity="0.45"/><stop offset="1" stop-color="#2a1a14" stop-opacity="0"/></radialGradient></defs>\n')
    scorch += circle(64, 64, 60, "url(#s)")
    rnd = random.Random(5)
    for _ in range(7):
        x, y = pol(64, 64, rnd.uniform(10, 34), rnd.uniform(0, 360))
        scorch += ellipse(x, y, rnd.uniform(6, 12), rnd.uniform(4, 8), "#120806", fill_opacity=0.35)
    scorch += circle(52, 70, 2.2, "#ff8a1e", fill_opacity=0.8) + circle(76, 58, 1.8, "#ff8a1e", fill_opacity=0.7) + circle(66, 80, 1.5, "#ffd23a", fill_opacity=0.6)
    names.append(write("fx_scorch", svg(128, 128, scorch)))
    return names

# ---- thunder strike ------------------------------------------------------------------------

GROUND_Y = 232      # where the bolt meets the ground on the 128x256 canvas

def zigzag(seed, x0, spread):
    rnd = random.Random(seed)
    q = [(x0 + rnd.uniform(-8, 8), 0.0)]
    steps = 9
    for i in range(1, steps):
        q.append((64 + rnd.uniform(-spread, spread), GROUND_Y * i / steps + rnd.uniform(-6, 6)))
    q.append((64, GROUND_Y))
    return q

def bolt_line(q, w, opacity=1.0):
    d = "M" + " L".join(pts(p) for p in q)
    return g(path(d, stroke=BOLT_O, stroke_width=w + 5, stroke_linecap="round", stroke_linejoin="round")
             + path(d, stroke=CYAN, stroke_width=w, stroke_linecap="round", stroke_linejoin="round")
             + path(d, stroke="#ffffff", stroke_width=max(1.2, w * 0.4), stroke_linecap="round", stroke_linejoin="round"), opacity=opacity)

def branch(q, at, dx, seed):
    rnd = random.Random(seed)
    x, y = q[at]
    return [(x, y), (x + dx * 0.5, y + rnd.uniform(8, 14)), (x + dx, y + rnd.uniform(20, 28))]

def strike():
    main = zigzag(3, 60, 16)
    ground_glow = glow("gg", 64, GROUND_Y, 60, CYAN, 0.8, ry=22)
    frames = [
        bolt_line(zigzag(3, 60, 10), 3, 0.8) + circle(64, GROUND_Y, 6, "#ffffff"),
        f'<defs><linearGradient id="col" x1="0" x2="1"><stop offset="0" stop-color="{CYAN}" stop-opacity="0"/>'
        f'<stop offset="0.5" stop-color="{CYAN}" stop-opacity="0.35"/><stop offset="1" stop-color="{CYAN}" stop-opacity="0"/></linearGradient></defs>\n'
        + path(f"M40 0 H88 L76 {GROUND_Y} H52 Z", "url(#col)") + ground_glow
        + bolt_line(main, 9) + bolt_line(branch(main, 3, -26, 1), 4) + bolt_line(branch(main, 5, 24, 2), 4)
        + path(star_pts(64, GROUND_Y, 26, 10, 8, turn=0), "#ffffff", stroke=BOLT_O, stroke_width=3)
        + ellipse(64, GROUND_Y, 14, 7, CYAN_L, stroke="none"),
        ground_glow + bolt_line(main, 4, 0.7)
        + ellipse(64, GROUND_Y, 40, 14, "none", stroke=BOLT_O, stroke_width=7, stroke_opacity=0.8)
        + ellipse(64, GROUND_Y, 40, 14, "none", stroke=CYAN_L, stroke_width=3.5)
        + bolt(34, GROUND_Y - 18, -10, -12, CYAN_L, 2) + bolt(92, GROUND_Y - 20, 10, -12, CYAN_L, 2) + bolt(64, GROUND_Y - 34, 4, -14, CYAN_L, 2),
        g(ellipse(64, GROUND_Y, 56, 19, "none", stroke=CYAN, stroke_width=4) + ellipse(64, GROUND_Y, 56, 19, "none", stroke=CYAN_L, stroke_width=1.8), opacity=0.55)
        + g(bolt(28, GROUND_Y - 26, -6, -10, CYAN_L, 1.6) + bolt(100, GROUND_Y - 28, 6, -10, CYAN_L, 1.6), opacity=0.6)
        + puffs(64, GROUND_Y - 6, 20, 7, 5, 9, SMOKE_S, SMOKE_O, 1.5, 0.45),
    ]
    return [write(f"fx_strike_{i}", svg(128, 256, f)) for i, f in enumerate(frames)]

# ---- rays ----------------------------------------------------------------------------------

def band(gid, w, h, stops):
    """A horizontal band with a vertical colour profile, the same all along x so it can be stretched."""
    st = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{st}</linearGradient></defs>\n'
            f'<rect width="{w}" height="{h}" fill="url(#{gid})"/>\n')

def rays():
    red = "#ff2a3a"
    beam = band("b", 64, 16, [(0, red, 0), (0.2, red, 0.55), (0.36, red, 1), (0.44, "#ffd0d4", 1), (0.5, "#ffffff", 1),
                              (0.56, "#ffd0d4", 1), (0.64, red, 1), (0.8, red, 0.55), (1, red, 0)])
    hit = (glow("g", 24, 24, 24, red, 1.0)
           + path(star_pts(24, 24, 20, 6, 6, turn=15), "#ff8a94", stroke=red, stroke_width=2, stroke_linejoin="round")
           + circle(24, 24, 8, "#ffffff") + circle(24, 24, 11, "none", stroke="#ffd0d4", stroke_width=2))
    blue = "#6fc8ff"
    photon = band("p", 64, 12, [(0, blue, 0), (0.18, blue, 0.6), (0.34, "#bfe8ff", 1), (0.5, "#ffffff", 1),
                                (0.66, "#bfe8ff", 1), (0.82, blue, 0.6), (1, blue, 0)])
    return [write("laser_beam", svg(64, 16, beam)), write("laser_hit", svg(48, 48, hit)), write("photon_trail", svg(64, 12, photon))]

# ---- rank-up flash and upgrade burst --------------------------------------------------------

def sparkles(cx, cy, dist, r, n, turn, col, opacity=1.0):
    s = ""
    for i in range(n):
        x, y = pol(cx, cy, dist, turn + i * 360 / n)
        s += path(star_pts(x, y, r, r * 0.3, 4), col, stroke=O, stroke_width=1.5, stroke_opacity=0.6)
    return g(s, opacity=opacity)

def receive_gun():
    frames = []
    for i, (ring, ray, op) in enumerate([(8, 0, 1.0), (16, 26, 1.0), (24, 30, 0.75), (29, 0, 0.4)]):
        s = glow("g", 32, 32, 32, GOLD, 0.9 * op)
        if i == 0:
            s += circle(32, 32, ring, "#ffffff", stroke=GOLD, stroke_width=3)
        else:
            s += circle(32, 32, ring, "none", stroke="#b8780a", stroke_width=6, stroke_opacity=op)
            s += circle(32, 32, ring, "none", stroke=GOLD_L, stroke_width=3, stroke_opacity=op)
        if ray:
            for k in range(8):
                a = k * 45 + 22.5 * (i % 2)
                x0, y0 = pol(32, 32, ray * 0.45, a)
                x1, y1 = pol(32, 32, ray, a)
                s += path(f"M{pts((x0, y0))} L{pts((x1, y1))}", stroke="#ffffff", stroke_width=3, stroke_linecap="round", stroke_opacity=op)
        if i >= 2:
            s += sparkles(32, 32, ring - 4, 4.5, 4, 45 * i, "#ffffff", op)
        frames.append(s)
    return [write(f"fx_receive_gun_{i}", svg(64, 64, f)) for i, f in enumerate(frames)]

def upgrade():
    green, green_l = "#5fd04a", "#d6ffc0"
    frames = []
    for i, (ring, op) in enumerate([(26, 1.0), (52, 1.0), (74, 0.8), (88, 0.4)]):
        s = glow("g", 96, 96, 96, GOLD, 0.55 * op)
        s += circle(96, 96, ring, "none", stroke="#b8780a", stroke_width=9 - i * 1.5, stroke_opacity=op)
        s += circle(96, 96, ring, "none", stroke=GOLD_L, stroke_width=5 - i, stroke_opacity=op)
        if i in (1, 2):
            # green chevrons rise inside the ring
            for k in range(6):
                x, y = pol(96, 96, ring * 0.7, -90 + k * 60 + 30 * (i % 2))
                y -= 8 * i
                d = f"M{fmt(x - 8)} {fmt(y + 4)} L{fmt(x)} {fmt(y - 5)} L{fmt(x + 8)} {fmt(y + 4)}"
                s += path(d, stroke=O, stroke_width=8, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=op)
                s += path(d, stroke=green, stroke_width=4, stroke_linecap="round", stroke_linejoin="round", stroke_opacity=op)
        s += sparkles(96, 96, ring + 8, 7 - i, 8, 22 * i, green_l if i % 2 else "#ffffff", op)
        if i == 0:
            s += circle(96, 96, 16, "#ffffff", fill_opacity=0.9)
        frames.append(s)
    return [write(f"fx_upgrade_{i}", svg(192, 192, f)) for i, f in enumerate(frames)]

def build():
    return bullets() + muzzle() + fire() + strike() + rays() + receive_gun() + upgrade()

if __name__ == "__main__":
    build()
