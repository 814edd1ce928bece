"""Contact sheet: renders the named sprites with rsvg-convert and lays them out on grass."""
import base64, os, subprocess, sys
SPR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
SCRATCH = os.environ.get("ART_SCRATCH", "/tmp/gorvo-art")
PNG = os.path.join(SCRATCH, "png")
os.makedirs(PNG, exist_ok=True)

def render(name):
    src, dst = f"{SPR}/{name}.svg", f"{PNG}/{name}.png"
    subprocess.run(["rsvg-convert", "-o", dst, src], check=True)
    with open(src) as fh:
        head = fh.read(300)
    import re
    w = int(re.search(r'width="(\d+)"', head).group(1)); h = int(re.search(r'height="(\d+)"', head).group(1))
    return dst, w, h

def uri(fn):
    with open(fn, "rb") as fh:
        return "data:image/png;base64," + base64.b64encode(fh.read()).decode()

def sheet(out, rows, scale=1.0, label=True, pad=8, bg="grass"):
    cells = [[(n, *render(n)) for n in row] for row in rows]
    lab = 14 if label else 0
    y = pad
    parts = []
    width = 0
    for row in cells:
        x = pad
        rh = max(h for _, _, _, h in row) * scale if row else 0
        for n, fn, w, h in row:
            sw, sh = w * scale, h * scale
            parts.append(f'<image x="{x}" y="{y + rh - sh}" width="{sw}" height="{sh}" href="{uri(fn)}"/>')
            if label:
                parts.append(f'<text x="{x}" y="{y + rh + 11}" font-family="sans-serif" font-size="10" fill="#fff">{n.replace("enemy_", "")}</text>')
            x += max(sw, 60 if label else 0) + pad
        width = max(width, x)
        y += rh + lab + pad
    ground = uri(render("ground")[0])
    bgs = {"grass": f'<defs><pattern id="gr" width="64" height="64" patternUnits="userSpaceOnUse"><image width="64" height="64" href="{ground}"/></pattern></defs><rect width="100%" height="100%" fill="url(#gr)"/>',
           "dark": '<rect width="100%" height="100%" fill="#333"/>'}
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{int(width)}" height="{int(y)}">' + bgs[bg]
           + "".join(parts) + "</svg>")
    with open(f"{SCRATCH}/{out}.svg", "w") as fh:
        fh.write(doc)
    subprocess.run(["rsvg-convert", "-o", f"{SCRATCH}/{out}.png", f"{SCRATCH}/{out}.svg"], check=True)
    return f"{SCRATCH}/{out}.png"

if __name__ == "__main__":
    out, scale = sys.argv[1], float(sys.argv[2])
    rows = [r.split(",") for r in sys.argv[3:]]
    print(sheet(out, rows, scale))
