"""Phone-scale check of the hero and the weapons on a 540x960 screen (a world unit ~50 px):
a battle mock-up (the hero, his six hands, enemies, shots and effects), all 21 held weapons on a
glove with their names, their flat silhouettes, the hero's frames beside a walker, and the icons."""
import math, os, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet import render, uri, SCRATCH
from weapons import ROSTER

UNIT = 50
HERO = 1.6 * UNIT / 128          # hero canvas 128 px = 1.6 units
ENEMY = 0.6                      # as the enemy sheets
WEAPON = 0.8 * UNIT / 96         # a 96 px weapon = 0.8 units (128 px = 1.07 units)
HAND = 0.26 * UNIT / 24
FX = 0.8 * UNIT / 64             # bullets and small effects drawn at the weapons' density

def img(name, x, y, k, extra="", anchor=(0.0, 0.0)):
    fn, w, h = render(name)
    return (f'<image x="{x - w * k * anchor[0]:.1f}" y="{y - h * k * anchor[1]:.1f}" width="{w * k:.1f}" height="{h * k:.1f}" '
            f'href="{uri(fn)}"{extra}/>')

def text(x, y, s, size=9, col="#fff"):
    return (f'<text x="{x}" y="{y}" font-family="sans-serif" font-size="{size}" fill="{col}" stroke="#24132e" stroke-width="2.5" '
            f'paint-order="stroke">{s}</text>')

def held(name, hx, hy, angle, k=WEAPON, filt=""):
    """A weapon in a hand at (hx, hy) aimed at `angle` degrees; aimed leftwards it is flipped so it stays upright."""
    fn, w, h = render(f"weapon_{name}")
    flip = -1 if math.cos(math.radians(angle)) < 0 else 1
    f = f' filter="url(#{filt})"' if filt else ""
    return (img("hand", hx, hy, HAND, f, (0.5, 0.5))
            + f'<g transform="translate({hx:.1f} {hy:.1f}) rotate({angle:.1f}) scale(1 {flip})">'
            f'<image x="0" y="{-h * k / 2:.1f}" width="{w * k:.1f}" height="{h * k:.1f}" href="{uri(fn)}"{f}/></g>')

def battle(y0):
    s = [text(8, y0 + 14, "battle mock-up (hero 1.6 u canvas, weapons 0.8-1.07 u)", 11)]
    feet = (250, y0 + 190)
    centre = (feet[0], feet[1] - 42)
    s.append(img("shadow", feet[0], feet[1], 0.9, anchor=(0.5, 0.5)))
    s.append(img("hero_idle_0", feet[0], feet[1] + 10 * HERO, HERO, anchor=(0.5, 1.0)))
    s.append(img("shield", centre[0], centre[1] + 4, 2.0 * UNIT / 160, anchor=(0.5, 0.5)))
    # each hand aims at the nearest enemy: the left three at the walker, the right three at the brute
    hands = [(-38, -28), (-48, 4), (-34, 34), (38, -28), (48, 4), (34, 34)]
    for (dx, dy), name in zip(hands, ["shotgun", "mjolnir", "fairy_wand", "photon", "taser", "soul_bow"]):
        hx, hy = centre[0] + dx, centre[1] + dy
        tx, ty = (60, y0 + 150) if dx < 0 else (470, y0 + 170)
        s.append(held(name, hx, hy, math.degrees(math.atan2(ty - hy, tx - hx))))
    s.append(img("enemy_walker_walk_0", 60, y0 + 175, ENEMY, anchor=(0.5, 0.92)))
    s.append(img("enemy_runner_walk_1", 130, y0 + 110, ENEMY, anchor=(0.5, 0.92)))
    s.append(img("enemy_brute_walk_0", 470, y0 + 200, ENEMY, anchor=(0.5, 0.92), extra=' transform="translate(940 0) scale(-1 1)"'))
    s.append(img("hpbar_back", 60, y0 + 96, 0.7, anchor=(0.5, 0)) + img("hpbar_fill", 60 - 22.4, y0 + 96, 0.5, anchor=(0, 0)))
    s.append(img("hero_hpbar_back", feet[0], feet[1] + 8, 0.9, anchor=(0.5, 0)) + img("hero_hpbar_fill", feet[0] - 28.8, feet[1] + 8, 0.7, anchor=(0, 0)))
    for name, x, y, a in [("bullet_star", 170, y0 + 120, 190), ("bullet_soul", 150, y0 + 160, 170), ("bullet_pellet", 160, y0 + 135, 200),
                          ("bullet_pellet", 165, y0 + 145, 185), ("bullet_arrow", 350, y0 + 60, -20), ("bullet_plasma", 400, y0 + 80, 0),
                          ("bullet_flame", 420, y0 + 120, 10), ("bullet_shuriken", 340, y0 + 110, 30), ("bullet_molotov", 330, y0 + 150, -30),
                          ("bullet_dart", 450, y0 + 160, 5), ("bullet_pistol", 470, y0 + 50, 0), ("bullet_grenade", 380, y0 + 40, -10),
                          ("bullet_spike", 500, y0 + 95, 40), ("bullet_boomerang", 470, y0 + 130, 25)]:
        fn, w, h = render(name)
        s.append(f'<g transform="translate({x} {y}) rotate({a})">{img(name, 0, 0, FX, anchor=(0.5, 0.5))}</g>')
    s.append(img("fx_fire_1", 120, y0 + 215, 0.5, anchor=(0.5, 0.6)))
    s.append(img("fx_strike_1", 30, y0 + 215, 0.45, anchor=(0.5, 0.906)))
    s.append(img("bullet_timer_bomb_3", 190, y0 + 215, FX, anchor=(0.5, 0.8)))
    s.append(f'<image x="370" y="{y0 + 190}" width="150" height="10" preserveAspectRatio="none" href="{uri(render("laser_beam")[0])}"/>')
    s.append(img("laser_hit", 370, y0 + 195, FX, anchor=(0.5, 0.5)))
    s.append(f'<image x="300" y="{y0 + 225}" width="200" height="7" preserveAspectRatio="none" href="{uri(render("photon_trail")[0])}"/>')
    return "".join(s), y0 + 245

def weapon_grid(y0, filt=""):
    s = [text(8, y0 + 12, "held weapons at phone scale, rank 1-21" if not filt else "silhouettes", 11)]
    cols, cw, rh = 3, 180, 40
    for i, name in enumerate(ROSTER):
        c, r = i % cols, i // cols
        x, y = 14 + c * cw, y0 + 24 + r * rh + rh / 2
        s.append(held(name, x, y, 0, filt=filt))
        if not filt:
            s.append(text(x + 64 * 1.1, y + 4, f"{i + 1} {name}"))
    return "".join(s), y0 + 24 + 7 * rh + 6

def hero_frames(y0):
    s = [text(8, y0 + 12, "hero idle / run / attack next to a walker", 11)]
    names = [f"hero_idle_{i}" for i in range(4)] + [f"hero_attack_{i}" for i in range(2)] + [f"hero_run_{i}" for i in range(6)]
    for i, n in enumerate(names):
        c, r = i % 6, i // 6
        s.append(img(n, 40 + c * 72, y0 + 100 + r * 86, HERO, anchor=(0.5, 0.92)))
    s.append(img("enemy_walker_walk_0", 490, y0 + 100, ENEMY, anchor=(0.5, 0.92)))
    s.append(img("grave_stone", 490, y0 + 186, 0.6, anchor=(0.5, 0.95)))
    return "".join(s), y0 + 196

def icons(y0):
    s = []
    for i, name in enumerate(ROSTER):
        c, r = i % 11, i // 11
        s.append(img(f"weapon_icon_{name}", 8 + c * 48, y0 + r * 48, 0.46))
    return "".join(s), y0 + 96

def main():
    ground = uri(render("ground")[0])
    a, y = battle(0)
    b, y2 = weapon_grid(y)
    c, y3 = hero_frames(y2)
    d, y4 = icons(y3 + 4)
    e, _ = weapon_grid(y4, "sil")
    h = int(y4 + 24 + 7 * 40 + 6)
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="540" height="{h}"><defs>'
           f'<pattern id="gr" width="64" height="64" patternUnits="userSpaceOnUse"><image width="64" height="64" href="{ground}"/></pattern>'
           '<filter id="sil"><feColorMatrix type="matrix" values="0 0 0 0 0.1  0 0 0 0 0.07  0 0 0 0 0.15  0 0 0 1 0"/></filter></defs>'
           f'<rect width="100%" height="100%" fill="url(#gr)"/><rect y="{y4}" width="100%" height="{h - y4}" fill="#e8e4d8"/>'
           + a + b + c + d + e + "</svg>")
    out = os.path.join(SCRATCH, "arsenal")
    open(out + ".svg", "w").write(doc)
    subprocess.run(["rsvg-convert", "-o", out + ".png", out + ".svg"], check=True)
    print(out + ".png")

main()
