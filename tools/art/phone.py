"""Phone-scale check: every kind at the size it is drawn on a 540x960 screen, on grass."""
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sheet import render, uri, SCRATCH, SPR
import subprocess

KINDS = ["walker", "runner", "brute", "spitter", "bomber", "flyer", "lobber", "bloater", "juggernaut", "broodmother"]
SCALE = 0.6   # a 128 canvas drawn ~77 px (body ~60-70 px); a 256 boss canvas ~154 px

def main():
    ground = uri(render("ground")[0])
    parts = []
    # a battlefield mock-up: the roster marching, bosses behind, zones and bullets in flight
    place = [("walker", 40, 120), ("runner", 120, 120), ("brute", 200, 120), ("spitter", 280, 120), ("bomber", 360, 120),
             ("flyer", 440, 120), ("lobber", 40, 230), ("bloater", 120, 230), ("walker", 200, 230, "attack_1"),
             ("runner", 280, 230, "attack_1"), ("spitter", 360, 230, "attack_1"), ("lobber", 440, 230, "attack_1"),
             ("juggernaut", 30, 420), ("broodmother", 290, 420)]
    for entry in place:
        kind, x, y = entry[:3]
        frame = entry[3] if len(entry) > 3 else "walk_0"
        fn, w, h = render(f"enemy_{kind}_{frame}")
        parts.append(f'<image x="{x}" y="{y}" width="{w * SCALE}" height="{h * SCALE}" href="{uri(fn)}"/>')
    for name, x, y, w, h in [("zone_circle_ring", 40, 640, 200, 200), ("zone_circle_fill", 90, 690, 100, 100),
                             ("zone_rect_ring", 280, 700, 220, 55), ("zone_rect_fill", 280, 700, 120, 55),
                             ("enemy_rock_shadow", 330, 810, 30, 15), ("enemy_rock", 336, 770, 30, 30),
                             ("enemy_bullet_spit", 420, 790, 20, 20), ("enemy_bullet_orb", 460, 786, 25, 25),
                             ("enemy_death_1", 380, 860, 77, 77), ("warning_arrow", 20, 880, 58, 38),
                             ("hpbar_back", 150, 410, 100, 10), ("hpbar_fill", 150, 410, 64, 10), ("hpbar_back", 400, 410, 100, 10), ("hpbar_trail", 400, 410, 70, 10), ("hpbar_fill", 400, 410, 52, 10)]:
        fn, _, _ = render(name)
        parts.append(f'<image x="{x}" y="{y}" width="{w}" height="{h}" preserveAspectRatio="none" href="{uri(fn)}"/>')
    # the player for scale
    fn, w, h = render("player_0")
    parts.append(f'<image x="230" y="860" width="{w * SCALE}" height="{h * SCALE}" href="{uri(fn)}"/>')
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960"><defs><pattern id="gr" width="64" height="64" patternUnits="userSpaceOnUse">'
           f'<image width="64" height="64" href="{ground}"/></pattern></defs><rect width="100%" height="100%" fill="url(#gr)"/>' + "".join(parts) + "</svg>")
    open(os.path.join(SCRATCH, "phone.svg"), "w").write(doc)
    subprocess.run(["rsvg-convert", "-o", os.path.join(SCRATCH, "phone.png"), os.path.join(SCRATCH, "phone.svg")], check=True)

main()
