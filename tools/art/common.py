"""Shared helpers for the enemy art generator (SVG strings)."""
import math, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
O = "#24132e"          # outline
FLASH_FILL = "#ffffff"
FLASH_LINE = "#d9cfe6"

class Pen:
    """Colour mapper: normal art, or the hit-flash silhouette (white fill, light outline, no details)."""
    def __init__(self, flash=False, sw=5):
        self.flash = flash
        self.sw = sw
    def c(self, col):
        return FLASH_FILL if self.flash else col
    @property
    def o(self):
        return FLASH_LINE if self.flash else O
    def d(self, s):
        """Detail markup: dropped from the flash silhouette."""
        return "" if self.flash else s

def fmt(v):
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)

def svg(w, h, body, vb=None):
    vb = vb or f"0 0 {w} {h}"
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">\n'
            + body.rstrip() + "\n</svg>\n")

def g(content, transform=None, **attrs):
    a = ""
    if transform:
        a += f' transform="{transform}"'
    for k, v in attrs.items():
        a += f' {k.replace("_", "-")}="{fmt(v)}"'
    return f"<g{a}>\n{content}</g>\n"

def path(d, fill="none", **attrs):
    a = "".join(f' {k.replace("_", "-")}="{fmt(v)}"' for k, v in attrs.items())
    return f'<path d="{d}" fill="{fill}"{a}/>\n'

def ellipse(cx, cy, rx, ry, fill, **attrs):
    a = "".join(f' {k.replace("_", "-")}="{fmt(v)}"' for k, v in attrs.items())
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"{a}/>\n'

def circle(cx, cy, r, fill, **attrs):
    a = "".join(f' {k.replace("_", "-")}="{fmt(v)}"' for k, v in attrs.items())
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"{a}/>\n'

def limb(p, d, width, col):
    """A rounded limb drawn as a thick outline stroke under a coloured stroke."""
    return (path(d, stroke=p.o, stroke_width=width + 2 * p.sw, stroke_linecap="round", stroke_linejoin="round")
            + path(d, stroke=p.c(col), stroke_width=width, stroke_linecap="round", stroke_linejoin="round"))

def rot(a, x, y):
    return f"rotate({fmt(float(a))} {fmt(float(x))} {fmt(float(y))})"

def about(x, y, sx, sy):
    """Scale about a point."""
    return f"translate({fmt(float(x))} {fmt(float(y))}) scale({fmt(float(sx))} {fmt(float(sy))}) translate({fmt(float(-x))} {fmt(float(-y))})"

def pol(cx, cy, r, a_deg):
    a = math.radians(a_deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)

def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as fh:
        fh.write(text)
    return name

def eye(p, cx, cy, rx, ry, px, py, pr, white="#fff7c8"):
    return p.d(ellipse(cx, cy, rx, ry, p.c(white))
            + p.d(circle(px, py, pr, O, stroke="none")))

def knee(hip, foot, l1, l2, bend=1):
    """Two-bone joint: where the knee sits for a hip and a foot (bend=+1 bends towards +x)."""
    hx, hy = hip; fx, fy = foot
    dx, dy = fx - hx, fy - hy
    d = max(1e-6, math.hypot(dx, dy))
    d2 = min(d, l1 + l2 - 0.01)
    a = (l1 * l1 - l2 * l2 + d2 * d2) / (2 * d2)
    h = math.sqrt(max(0.0, l1 * l1 - a * a))
    mx, my = hx + dx * a / d, hy + dy * a / d
    # perpendicular; choose the side pointing to +x*bend
    px, py = -dy / d, dx / d
    if px * bend < 0:
        px, py = -px, -py
    return mx + px * h, my + py * h

def pts(*ps):
    return " ".join(f"{fmt(float(x))} {fmt(float(y))}" for x, y in ps)
