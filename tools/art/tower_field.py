"""Phone-scale check of the towers: the eight kinds standing at the battle camera's scale on a
540 x 960 screen, aimed at enemies, with their bullets, hits, beams and lines, beside the Capital
and the barriers; their icons along the bottom. Writes $ART_SCRATCH/tower_field.png."""
import json, math, os, subprocess, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet import render, uri, SCRATCH

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOWERS = json.load(open(os.path.join(ROOT, "assets", "data", "towers.json")))["dicTower"]
SCENE = json.load(open(os.path.join(ROOT, "assets", "data", "scene.json")))

W, H = 540, 960
HALF = SCENE["camera"]["game"]["camSize"]     # half the height in world units
PX = H / (2 * HALF)                            # pixels a world unit
CX, CY = 0.0, -4.0                             # the view's centre
REST = {"GunTower": 90, "FlameTower": 90, "IceTower": 90, "RocketTower": 180}

def at(x, y):
    return (x - CX) * PX + W / 2, H / 2 - (y - CY) * PX

def image(name, x, y, w, h, turn=0.0, pivot=None, opacity=1.0):
    """A sprite of w x h world units centred on (x, y), turned `turn` degrees counter-clockwise."""
    fn = render(name)[0]
    px, py = at(x, y)
    rot = f' transform="rotate({-turn:.1f} {px:.1f} {py:.1f})"' if turn else ""
    return (f'<image x="{px - w * PX / 2:.1f}" y="{py - h * PX / 2:.1f}" width="{w * PX:.1f}" height="{h * PX:.1f}" '
            f'preserveAspectRatio="none" opacity="{opacity}" href="{uri(fn)}"{rot}/>')

def tower(kind, x, y, aim=None, fire=False):
    k = TOWERS[kind]
    b, hd = k["base"], k["head"]
    s = image("tower_slot", x, y, 1.6, 1.1)
    s += image(b["sprite"], x + b.get("offset", [0, 0])[0], y + b.get("offset", [0, 0])[1], *b["size"])
    hx, hy = x + k["headAt"][0], y + k["headAt"][1]
    turn = REST.get(k["class"], 0)
    if aim is not None:
        if k["class"] in ("GunTower", "FlameTower", "IceTower"):
            turn = aim
        elif k["class"] == "RocketTower":
            turn = aim + 90
    if k["class"] == "LazerTower":
        turn = aim or 0
        for m in k["muzzles"]:
            a = math.radians(turn + m.get("angle", 0))
            mx = hx + m["at"][0] * math.cos(math.radians(turn)) - m["at"][1] * math.sin(math.radians(turn))
            my = hy + m["at"][0] * math.sin(math.radians(turn)) + m["at"][1] * math.cos(math.radians(turn))
            length = k["levels"]["1"]["range"] / 100
            ex, ey = mx + length * math.cos(a), my + length * math.sin(a)
            s += image("laser_beam", (mx + ex) / 2, (my + ey) / 2, length, 0.2, math.degrees(a))
            s += image("laser_hit", ex, ey, 0.45, 0.45)
    name = hd["sprite"] + ("_fire" if fire and k.get("attack") else "")
    s += image(name, hx, hy, *hd["size"], turn)
    return s

def main():
    ground = uri(render("ground")[0])
    p = []
    cap = SCENE["capital"]
    p.append(image("capital", cap[0], cap[1] + 1.4, 3.2, 2.8))
    for bx, by in SCENE["lstBarrier"]:
        p.append(image("barrier", bx, by + 0.65, 3.0, 1.3))
    slots = SCENE["lstTowerSlot"]
    kinds = ["Gun_Tower", "Heavy_Tower", "Bomb_Tower", "Rocket_Tower", "Flame_Tower", "Ice_Tower"]
    aims = [70, 100, None, 80, 60, 120]
    for (x, y), kind, aim in zip(slots, kinds, aims):
        p.append(tower(kind, x, y, aim, fire=kind in ("Heavy_Tower", "Rocket_Tower")))
    p.append(tower("Lightning_Tower", -1.6, -2.6, fire=True))
    p.append(tower("Lazer_Tower", 1.8, -2.4, aim=20))
    # enemies at the line and coming down
    for kind, x, y in [("walker", -2.6, -1.0), ("walker", 0.4, -0.6), ("runner", 2.9, -0.2), ("brute", -0.8, 1.6),
                       ("spitter", 3.6, 2.2), ("walker", -3.8, 0.6), ("bloater", 1.4, 3.0), ("flyer", -2.2, 3.6),
                       ("walker", 0.2, -4.6), ("runner", -4.2, -3.6)]:
        p.append(image(f"enemy_{kind}_walk_0", x, y, 1.3, 1.3))
    # shots in flight and landing
    p += [image("tower_bullet_shell", -1.6, -6.6, 0.45, 0.22, 70), image("tower_bullet_heavy", 2.3, -5.9, 0.6, 0.3, 100),
          image("tower_bullet_heavy", 2.7, -6.3, 0.6, 0.3, 100), image("tower_bullet_bomb", -3.2, 1.8, 0.5, 0.5),
          image("tower_bullet_rocket", 3.6, -5.6, 0.55, 0.22, 80), image("tower_bullet_rocket", 4.0, -4.4, 0.55, 0.22, 75),
          image("tower_bullet_flame", -4.0, -3.2, 1.1, 1.1), image("tower_bullet_ice", 4.1, -3.0, 0.6, 0.4, 120),
          image("explosion_2", -0.6, 1.4, 2.0, 2.0), image("fx_flame_hit_1", -4.2, -3.5, 0.9, 0.9),
          image("fx_ice_hit_1", 2.9, -0.3, 0.9, 0.9)]
    lx, ly = -1.6, -2.6 + 0.85 + 0.5
    for ex, ey in [(-2.6, -1.0), (0.4, -0.6), (-3.8, 0.6)]:
        length = math.hypot(ex - lx, ey - ly)
        p.append(image("lightning_1", (lx + ex) / 2, (ly + ey) / 2, length, 0.75, math.degrees(math.atan2(ey - ly, ex - lx))))
    # the icons
    for i, kind in enumerate(["gun", "heavy", "bomb", "rocket", "flame", "ice", "lightning", "lazer"]):
        fn = render(f"tower_icon_{kind}")[0]
        p.append(f'<image x="{12 + i * 65}" y="{H - 70}" width="60" height="60" href="{uri(fn)}"/>')
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}"><defs><pattern id="gr" width="64" height="64" '
           f'patternUnits="userSpaceOnUse"><image width="64" height="64" href="{ground}"/></pattern></defs>'
           f'<rect width="100%" height="100%" fill="url(#gr)"/>' + "".join(p) + "</svg>")
    out = os.path.join(SCRATCH, "tower_field")
    open(out + ".svg", "w").write(doc)
    subprocess.run(["rsvg-convert", "-o", out + ".png", out + ".svg"], check=True)
    print(out + ".png")

main()
