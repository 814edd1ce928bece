"""The tower balance table of assets/data/TOWERS.md, worked out from towers.json and shop.json.

    python3 tools/balance/towers.py          # prints the markdown table

A level's effective damage a second is

    damage x ticks a second x hits a tick x (1 + crit / 100) x effect

with damage = damageBase x 2^level (the global damage upgrade left at 1) and `hits` the enemies
one tick lands on in a moderate crowd (model below); `effect` counts a flame tower's burn tick
between two hits (x 2) and an ice tower's slow (x 1 + slow / 100). Coins: what the run has put
into the kind when it stands at that level (see `coins`).
"""
import json, math, os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TOWERS = json.load(open(os.path.join(ROOT, "assets", "data", "towers.json")))["dicTower"]
SHOP = json.load(open(os.path.join(ROOT, "assets", "data", "shop.json")))["dicConfig"]

KINDS = ["Gun_Tower", "Heavy_Tower", "Bomb_Tower", "Rocket_Tower", "Flame_Tower", "Ice_Tower",
         "Lightning_Tower", "Lazer_Tower"]
LEVELS = 5

# ---- the crowd: enemies at the line, about one per 3.3 square units around whatever is aimed at
DENSITY = 0.3       # enemies per square world unit around the target
CROWD = 8           # at most this many within reach of one tower
ENEMY_RADIUS = 0.35 # world units: what a beam or shell must touch
FOLLOW = 0.55       # chance that another enemy walks in line behind the one a shell hit

def blast_hits(diameter, flight_seconds):
    """A burst of the given diameter (world units): the crowd around the aim point, the aimed
    enemy itself unless it walked off during the flight (at about 1.2 units a second)."""
    r = diameter / 2
    stayed = max(0.0, 1.0 - 1.2 * flight_seconds / max(r, 0.01)) if r > 0 else 0.0
    return min(CROWD, DENSITY * math.pi * r * r + max(0.5, stayed))

def in_range(range_units):
    """Enemies within a tower's reach: the slots stand behind the line, so about a third of the
    circle lies over the crowd."""
    return max(1.0, min(CROWD, DENSITY * math.pi * range_units ** 2 / 3.0 * 0.6))

def pierce_hits(piercing):
    return 1 + sum(FOLLOW ** k for k in range(1, piercing + 1))

def beam_hits(arms, range_units):
    """A turning beam hits, at a tick, the enemies lying on it: each enemy in range covers about
    2 x radius / distance radians of the turn, averaged over the beam's length."""
    width = 2 * ENEMY_RADIUS * math.log(max(range_units, 1.01)) / (range_units - 1) if range_units > 1 else 0
    return arms * in_range(range_units) * width / (2 * math.pi)

def levels(kind):
    rows, cur = [], {}
    for n in range(1, len(TOWERS[kind]["levels"]) + 1):
        cur = {**cur, **TOWERS[kind]["levels"][str(n)]}
        rows.append(dict(cur))
    return rows

def shot(kind, row):
    """(hits a tick, effect factor) of one level."""
    k = TOWERS[kind]
    cls = k["class"]
    rng = row["range"] / 100
    muzzles = len(k["muzzles"])
    b = k.get("bullet", {})
    if cls == "GunTower":
        return muzzles * pierce_hits(row.get("piercing", 0)), 1.0
    if cls == "FlameTower":
        # A puff that goes through everything catches more of the crowd the farther it reaches.
        return muzzles * (1.5 + rng / 4.2 if b.get("piercingAll") else pierce_hits(row.get("piercing", 0))), 2.0
    if cls == "IceTower":
        return muzzles * pierce_hits(row.get("piercing", 0)), 1 + row["effectHit"] / 100
    if cls == "BombTower":
        flight = 2 * 15 / b["speed"]
        return blast_hits(row["effectHit"] / 100, flight), 1.0
    if cls == "RocketTower":
        flight = k.get("animDelay", 0) + rng / b["speed"]
        return muzzles * blast_hits(row["effectHit"] / 100, flight), 1.0
    if cls == "LightningTower":
        return in_range(rng), 1.0
    if cls == "LazerTower":
        return beam_hits(muzzles, rng), 1.0
    raise ValueError(cls)

def single(kind, row):
    """Hits a tick on one lone enemy."""
    k = TOWERS[kind]
    cls = k["class"]
    if cls == "LazerTower":
        rng = row["range"] / 100
        return beam_hits(len(k["muzzles"]), rng) / in_range(rng)
    if cls in ("GunTower", "FlameTower", "IceTower", "RocketTower"):
        return len(k["muzzles"]) * (1.0 if cls != "RocketTower" else 0.7)
    if cls == "BombTower":
        return 0.5
    return 1.0

def price(item, n):
    cost = SHOP[item]["itemCost"]
    if len(cost) > 1:
        return cost[n]
    c = cost[0]
    return c + sum(c * 2 ** (i // 5) for i in range(n))

def coins(kind, level):
    """The run's first random tower is always a gun tower, on the first slot. Every other kind
    comes from the later rolls, which spread over the eight kinds (the weights favour the lower
    levels, so the levels keep level): a kind at level L has had its eighth of the first 8 L
    rolls after the first, and a slot of its own (the mean of slots 2 to 6)."""
    slots = [price("Unlock_Tower_Slot", n) for n in range(6)]
    if kind == "Gun_Tower" and level == 1:
        return price("Random_Tower", 0) + slots[0]
    rolls = sum(price("Random_Tower", n) for n in range(1, 8 * level + 1)) / 8
    return rolls + sum(slots[1:]) / 5

def table():
    out = ["| kind | level | damage/hit | ticks/s | hits | crit % | effect | DPS single | DPS crowd | coins | DPS/100 coins |",
           "|---|---|---|---|---|---|---|---|---|---|---|"]
    best = {}
    for kind in KINDS:
        for n, row in enumerate(levels(kind), start=1):
            dmg = row["damageBase"] * 2 ** n
            hits, effect = shot(kind, row)
            crit = 1 + row.get("critChance", 0) / 100
            rate = row["attackSpeed"]
            crowd = dmg * rate * hits * crit * effect
            lone = dmg * rate * single(kind, row) * crit * effect
            c = coins(kind, n)
            best.setdefault(n, []).append((crowd / c * 100, lone / c * 100, kind))
            out.append(f"| {kind} | {n} | {dmg:g} | {rate:g} | {hits:.2f} | {row.get('critChance', 0):g} | {effect:.2f} | "
                       f"{lone:.1f} | {crowd:.1f} | {c:.0f} | {crowd / c * 100:.1f} |")
    out.append("")
    out.append("| level | most crowd DPS per coin | most single-target DPS per coin |")
    out.append("|---|---|---|")
    for n in sorted(best):
        crowd = max(best[n])
        lone = max(best[n], key=lambda t: t[1])
        out.append(f"| {n} | {crowd[2]} ({crowd[0]:.1f}) | {lone[2]} ({lone[1]:.1f}) |")
    return "\n".join(out)

def first_buy():
    """Each kind at level 1 at the first price it can come at: the run's first roll and slot for
    the gun tower, the second roll and slot for any other."""
    out = ["| kind | first price | DPS single | DPS crowd | crowd DPS per 100 coins |", "|---|---|---|---|---|"]
    for kind in KINDS:
        row = levels(kind)[0]
        first = price("Random_Tower", 0) + price("Unlock_Tower_Slot", 0)
        if kind != "Gun_Tower":
            first = price("Random_Tower", 1) + price("Unlock_Tower_Slot", 1)
        dmg = row["damageBase"] * 2
        hits, effect = shot(kind, row)
        crit = 1 + row.get("critChance", 0) / 100
        crowd = dmg * row["attackSpeed"] * hits * crit * effect
        lone = dmg * row["attackSpeed"] * single(kind, row) * crit * effect
        out.append(f"| {kind} | {first} | {lone:.1f} | {crowd:.1f} | {crowd / first * 100:.1f} |")
    return "\n".join(out)

if __name__ == "__main__":
    print(table())
    print()
    print(first_buy())
