from common import *
import random

SMOKE, SMOKE_S, SMOKE_O = "#f6f4f8", "#d9d4e0", "#a79fb4"

def cloud(cx, cy, r, n, seed, fill, line, sw, opacity=1.0, spread=1.0):
    """A round puff cloud: a ring of overlapping circles around a core, outline drawn under the fill."""
    rnd = random.Random(seed)
    blobs = [(cx, cy, r * 0.75)]
    for i in range(n):
        a = i * 360 / n + rnd.uniform(-12, 12)
        x, y = pol(cx, cy, r * 0.6 * spread, a)
        blobs.append((x, y, r * rnd.uniform(0.42, 0.55)))
    under = "".join(circle(x, y, rr + sw, line) for x, y, rr in blobs)
    over = "".join(circle(x, y, rr, fill) for x, y, rr in blobs)
    return g(under + over, opacity=opacity)

def puffs(cx, cy, dist, r, n, seed, fill, line, sw, opacity):
    rnd = random.Random(seed)
    s = ""
    for i in range(n):
        a = i * 360 / n + rnd.uniform(-15, 15)
        x, y = pol(cx, cy, dist * rnd.uniform(0.85, 1.1), a)
        rr = r * rnd.uniform(0.7, 1.1)
        s += circle(x, y, rr + sw, line) + circle(x, y, rr, fill)
    return g(s, opacity=opacity)

def enemy_death():
    frames = [
        cloud(64, 70, 22, 6, 1, SMOKE, SMOKE_O, 4) + circle(64, 70, 10, "#ffffff"),
        cloud(64, 66, 34, 7, 2, SMOKE, SMOKE_O, 4) + cloud(58, 60, 16, 5, 3, "#ffffff", SMOKE_S, 0),
        cloud(64, 62, 40, 8, 4, SMOKE_S, SMOKE_O, 3.5, opacity=0.8, spread=1.2) + puffs(64, 62, 44, 9, 6, 5, SMOKE, SMOKE_O, 3, 0.8),
        puffs(64, 58, 40, 11, 7, 6, SMOKE_S, SMOKE_O, 2.5, 0.45) + puffs(64, 58, 54, 6, 6, 7, SMOKE, SMOKE_O, 2, 0.35),
    ]
    return [write(f"enemy_death_{i}", svg(128, 128, f)) for i, f in enumerate(frames)]

DEBRIS = [(-1, "#8d93a0"), (1, "#6f6a64"), (-1, "#a8a196"), (1, "#8d93a0"), (-1, "#6f6a64"), (1, "#a8a196"), (-1, "#8d93a0"), (1, "#6f6a64")]

def debris(dist, spin, opacity, size=1.0):
    s = ""
    for i, (turn, col) in enumerate(DEBRIS):
        a = i * 45 + 20
        x, y = pol(128, 128, dist * (1 + 0.12 * (i % 3)), a)
        k = size * (1 - 0.15 * (i % 2))
        d = f"M{x - 9 * k} {y - 5 * k} L{x + 2 * k} {y - 10 * k} L{x + 10 * k} {y - 2 * k} L{x + 5 * k} {y + 8 * k} L{x - 7 * k} {y + 6 * k} Z"
        s += path(d, col, stroke=O, stroke_width=4, stroke_linejoin="round", transform=rot(spin * turn + a, x, y))
    return g(s, opacity=opacity)

def star(cx, cy, r1, r2, n, fill, turn=0, **kw):
    q = [pol(cx, cy, r1 if i % 2 == 0 else r2, turn + i * 180 / n) for i in range(2 * n)]
    return path("M" + " L".join(pts(v) for v in q) + " Z", fill, **kw)

def boss_death():
    frames = [
        star(128, 128, 70, 30, 8, "#fff6c0", stroke="#ffb21e", stroke_width=6, stroke_linejoin="round") + circle(128, 128, 28, "#ffffff"),
        cloud(128, 130, 56, 8, 11, SMOKE, SMOKE_O, 6) + star(128, 126, 44, 20, 8, "#ffffff", turn=22) + debris(78, 20, 1.0),
        cloud(128, 128, 76, 9, 12, SMOKE, SMOKE_O, 6, spread=1.1) + cloud(116, 118, 34, 6, 13, "#ffffff", SMOKE_S, 0) + debris(100, 60, 1.0),
        cloud(128, 124, 84, 10, 14, SMOKE_S, SMOKE_O, 5, opacity=0.75, spread=1.25) + puffs(128, 124, 96, 16, 8, 15, SMOKE, SMOKE_O, 4, 0.7)
        + debris(112, 110, 0.85, 0.9),
        puffs(128, 120, 88, 20, 9, 16, SMOKE_S, SMOKE_O, 3, 0.4) + puffs(128, 120, 110, 10, 8, 17, SMOKE, SMOKE_O, 3, 0.3)
        + debris(118, 150, 0.45, 0.8),
    ]
    return [write(f"boss_death_{i}", svg(256, 256, f)) for i, f in enumerate(frames)]

def bullets():
    names = []
    spit = (path("M4 16 Q10 9 18 8.5 A7.5 7.5 0 0 1 18 23.5 Q10 23 4 16 Z", "#c4f54a", stroke=O, stroke_width=3, stroke_linejoin="round")
            + circle(21, 13, 2.6, "#f6ffd0") + circle(8, 23, 2, "#c4f54a", stroke=O, stroke_width=2))
    names.append(write("enemy_bullet_spit", svg(32, 32, spit)))
    orb = ('<defs><linearGradient id="t" x1="0" x2="1"><stop offset="0" stop-color="#ff4fc0" stop-opacity="0"/>'
           '<stop offset="1" stop-color="#ff4fc0" stop-opacity="0.75"/></linearGradient></defs>\n'
           + path("M2 20 Q14 11 26 10 L26 30 Q14 29 2 20 Z", "url(#t)")
           + circle(26, 20, 10, "#ff4fc0", stroke=O, stroke_width=3.5)
           + circle(28.5, 17, 3.5, "#ffe0f4"))
    names.append(write("enemy_bullet_orb", svg(40, 40, orb)))
    rock = (path("M6 24 L12 10 L26 5 L39 11 L43 25 L36 39 L21 43 L9 36 Z", "#a8a196", stroke=O, stroke_width=4, stroke_linejoin="round")
            + path("M14 16 q6 -6 14 -6", stroke="#cfc9bf", stroke_width=4, stroke_linecap="round")
            + path("M26 26 l8 6 M26 26 l-6 8 M26 26 l2 -8", stroke="#6f6a64", stroke_width=3, stroke_linecap="round"))
    names.append(write("enemy_rock", svg(48, 48, rock)))
    sh = ('<defs><radialGradient id="s"><stop offset="0" stop-color="#000" stop-opacity="0.5"/><stop offset="0.7" stop-color="#000" stop-opacity="0.32"/>'
          '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient></defs>\n'
          + ellipse(24, 12, 23, 11, "url(#s)"))
    names.append(write("enemy_rock_shadow", svg(48, 24, sh)))
    muzzle = (star(14, 24, 12, 6, 6, "#ffb21e", stroke="#c4411a", stroke_width=2.5, stroke_linejoin="round")
              + path("M10 24 L44 24 L26 15 Z M10 24 L44 24 L26 33 Z", "#ffb21e", stroke="#c4411a", stroke_width=2.5, stroke_linejoin="round")
              + path("M12 24 L38 24 L24 19 Z M12 24 L38 24 L24 29 Z", "#fff6c0")
              + circle(14, 24, 5, "#ffffff"))
    names.append(write("enemy_muzzle", svg(48, 48, muzzle)))
    return names

ZONE, ZONE_D = "#ff4a1c", "#8a1a0a"

def zones():
    names = []
    ring = ('<defs><radialGradient id="f"><stop offset="0.55" stop-color="#ff4a1c" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#ff4a1c" stop-opacity="0.3"/></radialGradient></defs>\n'
            + circle(128, 128, 122, "url(#f)")
            + circle(128, 128, 120, "none", stroke=ZONE_D, stroke_width=12, stroke_opacity=0.55)
            + circle(128, 128, 120, "none", stroke=ZONE, stroke_width=7)
            + circle(128, 128, 104, "none", stroke=ZONE, stroke_width=4, stroke_dasharray="14 10", stroke_opacity=0.85))
    names.append(write("zone_circle_ring", svg(256, 256, ring)))
    fill = (circle(128, 128, 124, ZONE, fill_opacity=0.55)
            + circle(128, 128, 121, "none", stroke=ZONE, stroke_width=6, stroke_opacity=0.7))
    names.append(write("zone_circle_fill", svg(256, 256, fill)))
    rring = ('<defs><linearGradient id="f" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff4a1c" stop-opacity="0.28"/>'
             '<stop offset="0.5" stop-color="#ff4a1c" stop-opacity="0.06"/><stop offset="1" stop-color="#ff4a1c" stop-opacity="0.28"/></linearGradient></defs>\n'
             '<rect x="4" y="4" width="248" height="56" rx="14" fill="url(#f)"/>\n'
             '<rect x="6" y="6" width="244" height="52" rx="12" fill="none" stroke="#8a1a0a" stroke-width="11" stroke-opacity="0.55"/>\n'
             '<rect x="6" y="6" width="244" height="52" rx="12" fill="none" stroke="#ff4a1c" stroke-width="6"/>\n'
             '<rect x="16" y="16" width="224" height="32" rx="6" fill="none" stroke="#ff4a1c" stroke-width="3.5" stroke-dasharray="12 9" stroke-opacity="0.85"/>\n')
    names.append(write("zone_rect_ring", svg(256, 64, rring)))
    rfill = ('<rect x="3" y="3" width="250" height="58" rx="14" fill="#ff4a1c" fill-opacity="0.55"/>\n'
             '<rect x="5" y="5" width="246" height="54" rx="12" fill="none" stroke="#ff4a1c" stroke-width="5" stroke-opacity="0.7"/>\n')
    names.append(write("zone_rect_fill", svg(256, 64, rfill)))
    return names

def bars():
    names = []
    names.append(write("hpbar_back", svg(64, 10, '<rect width="64" height="10" rx="5" fill="#24132e" fill-opacity="0.85"/>\n')))
    names.append(write("hpbar_fill", svg(64, 10, '<rect width="64" height="10" rx="5" fill="#e8302a"/>\n'
                                                 '<rect x="3" y="1.5" width="58" height="3" rx="1.5" fill="#ff8a74"/>\n')))
    names.append(write("hpbar_trail", svg(64, 10, '<rect width="64" height="10" rx="5" fill="#ffffff"/>\n')))
    return names

def warning_arrow():
    arrow = path("M6 22 H52 V6 L92 32 L52 58 V42 H6 Z", "#e8302a", stroke=O, stroke_width=5, stroke_linejoin="round")
    arrow += path("M12 27 H56 V16", stroke="#ff8a74", stroke_width=4, stroke_linecap="round", stroke_linejoin="round")
    badge = (circle(26, 32, 14, "#ffd23a", stroke=O, stroke_width=4)
             + path("M26 23 V34", stroke=O, stroke_width=5, stroke_linecap="round") + circle(26, 40.5, 3, O))
    return [write("warning_arrow", svg(96, 64, arrow + badge))]

RIFT, RIFT_GLOW = "#3b1550", "#b25cff"

def spawn_mark():
    """Where an enemy steps onto the field: a violet rift opens under it, flares and closes."""
    frames = []
    for i, (rx, glow, dust) in enumerate([(34, 0.7, 0.3), (50, 1.0, 0.7), (54, 0.8, 0.8), (50, 0.4, 0.45)]):
        body = ellipse(64, 40, rx + 8, (rx + 8) * 0.42, RIFT_GLOW, fill_opacity=glow * 0.45)
        body += ellipse(64, 40, rx, rx * 0.38, RIFT, stroke=RIFT_GLOW, stroke_width=4, stroke_opacity=glow, fill_opacity=0.35 + glow * 0.5)
        if dust:
            body += puffs(64, 40, rx + 6, 6, 7, 20 + i, SMOKE_S, SMOKE_O, 2, dust)
        frames.append(body)
    return [write(f"spawn_mark_{i}", svg(128, 80, f)) for i, f in enumerate(frames)]

def build():
    return enemy_death() + boss_death() + bullets() + zones() + bars() + warning_arrow() + spawn_mark()

if __name__ == "__main__":
    build()
