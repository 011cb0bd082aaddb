"""Poses a skeleton the way the engine does (setup pose plus the animation's
keys, forward kinematics, attachments by pivot and size) and draws frames of
its animations over a room, dimmed as the game dims it, into one PNG.

    python3 tools/art/monsters/preview.py content rush run:0,0.1,0.2 idle:0 -o /tmp/rush.png
        [--room hall_a] [--dark 0.55] [--x 0] [--y -4] [--player] [--step 4] [--scale 0.5] [--lift 0]

Each animation argument is name:times (seconds, comma separated) or name:N
(N frames spread over its duration). Frames are laid side by side, --step
world units apart. Needs rsvg-convert (Debian's librsvg2-bin)."""
import argparse, json, math, os, re, subprocess


def bez(c, u):
    if c == "stepped":
        return 0.0
    if not isinstance(c, list):
        return u
    x1, y1, x2, y2 = c
    lo, hi = 0.0, 1.0
    for _ in range(30):
        t = (lo + hi) / 2
        x = 3 * (1 - t) ** 2 * t * x1 + 3 * (1 - t) * t * t * x2 + t ** 3
        lo, hi = (t, hi) if x < u else (lo, t)
    t = (lo + hi) / 2
    return 3 * (1 - t) ** 2 * t * y1 + 3 * (1 - t) * t * t * y2 + t ** 3


def sample(keys, t, fields, neutral):
    def val(k):
        return [k.get(f, n) for f, n in zip(fields, neutral)]
    if t <= keys[0]["time"]:
        return val(keys[0])
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            u = bez(a.get("curve", "linear"), (t - a["time"]) / (b["time"] - a["time"]))
            va, vb = val(a), val(b)
            return [p + (q - p) * u for p, q in zip(va, vb)]
    return val(keys[-1])


def placement(x, y, rot, sx, sy):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (c * sx, -s * sy, s * sx, c * sy, x, y)


def mul(m, n):
    a, b, c, d, x, y = m
    e, f, g, h, u, v = n
    return (a * e + b * g, a * f + b * h, c * e + d * g, c * f + d * h, a * u + b * v + x, c * u + d * v + y)


def pose(skel, anim, t):
    bones = {}
    for b in skel["bones"]:
        bones[b["name"]] = [b.get("x", 0), b.get("y", 0), b.get("rotation", 0), b.get("scaleX", 1), b.get("scaleY", 1)]
    slots = {s["name"]: [s.get("attachment"), list(s.get("color", [1, 1, 1])) + ([1] if len(s.get("color", [1, 1, 1])) == 3 else [])]
             for s in skel["slots"]}
    if anim:
        for name, tl in anim.get("bones", {}).items():
            p = bones[name]
            if "rotate" in tl: p[2] += sample(tl["rotate"], t, ["angle"], [0])[0]
            if "translate" in tl:
                dx, dy = sample(tl["translate"], t, ["x", "y"], [0, 0]); p[0] += dx; p[1] += dy
            if "scale" in tl:
                fx, fy = sample(tl["scale"], t, ["x", "y"], [1, 1]); p[3] *= fx; p[4] *= fy
        for name, tl in anim.get("slots", {}).items():
            if "color" in tl:
                keys = tl["color"]
                # colours are lists: sample them channel by channel
                cs = [sample([{"time": k["time"], "v": (k["color"] + [1])[i], **({"curve": k["curve"]} if "curve" in k else {})} for k in keys], t, ["v"], [1])[0] for i in range(4)]
                slots[name][1] = cs
            if "attachment" in tl:
                cur = None
                for k in tl["attachment"]:
                    if k["time"] <= t + 1e-9: cur = (k["name"],)
                if cur: slots[name][0] = cur[0]
    world = {}
    for b in skel["bones"]:
        m = placement(*bones[b["name"]])
        world[b["name"]] = m if "parent" not in b else mul(world[b["parent"]], m)
    return world, slots


_cache = {}


def part_svg(root, sprite, uid):
    path = os.path.join(root, sprite + ".svg")
    if path not in _cache:
        _cache[path] = open(path).read()
    txt = _cache[path]
    w = float(re.search(r'width="([\d.]+)"', txt).group(1))
    h = float(re.search(r'height="([\d.]+)"', txt).group(1))
    inner = txt[txt.index(">", txt.index("<svg")) + 1: txt.rindex("</svg>")]
    inner = re.sub(r'id="([^"]+)"', lambda m: f'id="{uid}_{m.group(1)}"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{uid}_{m.group(1)})', inner)
    return w, h, inner


def draw_skeleton(root, skel, anim, t, ox, oy, flip, scale, lift, uid, toscreen):
    world, slots = pose(skel, anim, t)
    out = []
    base = (scale * flip, 0, 0, scale, ox, oy + lift)
    for i, s in enumerate(skel["slots"]):
        att_name, color = slots[s["name"]]
        if not att_name or color[3] <= 0:
            continue
        a = skel["attachments"][att_name]
        am = placement(a.get("x", 0), a.get("y", 0), a.get("rotation", 0), a.get("scaleX", 1), a.get("scaleY", 1))
        m = mul(base, mul(world[s["bone"]], am))
        W, H, inner = part_svg(root, a["sprite"], f"{uid}s{i}")
        sw, sh = a["size"]
        px, py = a["pivot"]
        L = (sw / W, 0, 0, -sh / H, -px * sw, (1 - py) * sh)
        M = mul(toscreen, mul(m, L))
        fid = f"{uid}f{i}"
        filt = ""
        if color[:3] != [1, 1, 1]:
            out.append(f'<filter id="{fid}"><feColorMatrix type="matrix" values="{color[0]} 0 0 0 0 0 {color[1]} 0 0 0 0 0 {color[2]} 0 0 0 0 0 1 0"/></filter>')
            filt = f' filter="url(#{fid})"'
        out.append(f'<g transform="matrix({M[0]:.5f} {M[2]:.5f} {M[1]:.5f} {M[3]:.5f} {M[4]:.2f} {M[5]:.2f})" opacity="{color[3]:.3f}"{filt}>{inner}</g>')
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("content")
    ap.add_argument("skeleton")
    ap.add_argument("anims", nargs="+")
    ap.add_argument("-o", default="/tmp/preview.png")
    ap.add_argument("--room", default="hall_a")
    ap.add_argument("--dark", type=float, default=0.5)
    ap.add_argument("--x", type=float, default=None)
    ap.add_argument("--y", type=float, default=-4.0)
    ap.add_argument("--step", type=float, default=3.0)
    ap.add_argument("--scale", type=float, default=1.0)
    ap.add_argument("--lift", type=float, default=0.0)
    ap.add_argument("--flip", action="store_true")
    ap.add_argument("--player", action="store_true", help="the character in its idle pose at the left, for size")
    ap.add_argument("--width", type=int, default=1400)
    ap.add_argument("--view", default=None, help="x0,y0,x1,y1: a box of the room in world units to zoom on")
    a = ap.parse_args()
    skel = json.load(open(os.path.join(a.content, "skeletons", a.skeleton + ".json")))
    frames = []
    for spec in a.anims:
        name, _, times = spec.partition(":")
        anim = skel["animations"].get(name) if name != "setup" else None
        if name != "setup" and anim is None:
            raise SystemExit(f"no animation {name}")
        dur = anim["duration"] if anim else 0
        if not times:
            ts = [0]
        elif "," in times or "." in times:
            ts = [float(v) for v in times.split(",")]
        else:
            n = int(times)
            ts = [dur * i / n for i in range(n)] if n > 0 else [0.0]
        frames += [(name, anim, t) for t in ts]
    n = len(frames)
    x0 = a.x if a.x is not None else -a.step * (n - 1) / 2
    toscreen = (100, 0, 0, -100, 1000, 540)  # world -> room px
    body = []
    if a.player:
        ps = json.load(open(os.path.join(a.content, "skeletons", "player.json")))
        body.append(draw_skeleton(a.content, ps, ps["animations"]["idle"], 0, x0 - a.step * 0.75, a.y, 1, 1, 0, "pl", toscreen))
    for i, (name, anim, t) in enumerate(frames):
        body.append(draw_skeleton(a.content, skel, anim, t, x0 + i * a.step, a.y, -1 if a.flip else 1, a.scale, a.lift, f"k{i}", toscreen))
    room = os.path.join(a.content, "sprites", "rooms", a.room + ".svg")
    bg = open(room).read()
    bg_inner = bg[bg.index(">", bg.index("<svg")) + 1: bg.rindex("</svg>")]
    vb, vw, vh = "0 0 2000 1200", 2000, 1200
    if a.view:
        x0v, y0v, x1v, y1v = [float(v) for v in a.view.split(",")]
        vw, vh = (x1v - x0v) * 100, (y1v - y0v) * 100
        vb = f"{(x0v + 10) * 100:.0f} {(5.4 - y1v) * 100:.0f} {vw:.0f} {vh:.0f}"
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{vw:.0f}" height="{vh:.0f}" viewBox="{vb}">{bg_inner}'
           f'<rect x="0" y="0" width="2000" height="1200" fill="#05060a" opacity="{a.dark}"/>'
           + "\n".join(body) +
           f'<rect x="0" y="0" width="2000" height="1200" fill="#05060a" opacity="{a.dark * 0.6:.3f}"/></svg>')
    tmp = a.o + ".svg"
    open(tmp, "w").write(svg)
    subprocess.run(["rsvg-convert", "-w", str(a.width), tmp, "-o", a.o], check=True)
    print(a.o)


if __name__ == "__main__":
    main()
