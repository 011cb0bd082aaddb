"""The cold apparition: a tall, pale, see-through figure in a hanging shroud
that ends in wisps above the floor, arms held out towards you, a long face
with black eyes that weep a cold light. Everything else in the house is warm;
this is not. Faces +x; root on the floor under it."""
import math, random
from mlib import Kind, OUT, EASE, EASE_OUT, EASE_IN, limb_path, glow_eye, shade, mix, fmt, lib

K = Kind("halt")
GHOST, GHOST_L, GHOST_D = "#8fb4c8", "#e4f4ff", "#35566e"
GLOW = "#9fe0ff"
OUTC = "#0b1a24"   # its own outline, cold


def pale(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, GHOST_L), (0.5, GHOST), (1, GHOST_D)])


@K.part("aura", (-170, -330, 170, 40))
def _(s):
    s.ellipse(0, -150, 160, 180, fill=s.rad(0, -150, 170, [(0, GLOW, 0.45), (0.5, GLOW, 0.16), (1, GLOW, 0)]))


@K.part("robe", (-70, -205, 70, 50))
def _(s):
    rng = random.Random(61)
    # narrow shoulders, a starved waist, then the shroud flaring into rags
    d = "M-40,-196 C-46,-170 -30,-140 -26,-110 C-34,-70 -58,-40 -58,-10"
    x = -58
    while x < 54:
        nx = x + rng.uniform(12, 20)
        d += f" Q{fmt(x + 4)},{fmt(rng.uniform(24, 46))} {fmt((x + nx) / 2)},{fmt(rng.uniform(30, 48))} Q{fmt(nx - 4)},{fmt(5)} {fmt(min(nx, 56))},{fmt(-6)}"
        x = nx
    d += " C58,-40 36,-70 28,-110 C32,-140 46,-170 40,-196 C14,-204 -14,-204 -40,-196 Z"
    fill = s.lin(0, -200, 0, 48, [(0, GHOST_L, 0.95), (0.35, GHOST, 0.9), (0.75, GHOST_D, 0.55), (1, GHOST_D, 0.15)])
    s.path(d, fill=fill, stroke=OUTC, sw=2.5, sop=0.8)
    for x0 in (-20, 0, 18):
        s.path(f"M{x0},-150 C{x0 - 8},-100 {x0 + 6},-50 {x0 - 4},10", stroke=GHOST_D, sw=2.5, sop=0.5)
    s.path("M-36,-190 C-40,-160 -26,-130 -24,-110", stroke="#ffffff", sw=2.5, sop=0.5)


@K.part("hair", (-56, -104, 40, 150))
def _(s):
    # long, wet, black hair hanging from the crown past the shoulders
    g = s.lin(0, -100, 0, 150, [(0, "#0a0d10"), (0.7, "#0a0d10", 0.95), (1, "#0a0d10", 0.2)])
    s.path("M-30,-84 C-10,-104 24,-104 36,-86 C26,-92 4,-94 -8,-80 C-26,-60 -36,-20 -34,40 "
           "C-34,80 -30,120 -36,148 C-48,120 -54,60 -52,10 C-50,-40 -46,-70 -30,-84 Z", fill=g, stroke=OUTC, sw=2)
    for x0, L in ((-44, 130), (-36, 150), (-26, 110)):
        s.path(f"M{x0 + 6},-70 C{x0 - 4},-10 {x0 + 4},{L - 60} {x0},{L}", stroke="#0a0d10", sw=4)
    # strands over the brow
    s.path("M0,-88 C12,-70 14,-56 10,-36", stroke="#0a0d10", sw=3.5)
    s.path("M12,-90 C26,-74 30,-60 28,-44", stroke="#0a0d10", sw=3)
    s.path("M-20,-90 C-10,-100 10,-100 24,-92", stroke="#3a4a58", sw=2, sop=0.7)


@K.part("head", (-44, -96, 52, 12))
def _(s):
    # a long, sunken face
    s.path("M-20,6 C-40,-20 -40,-70 -14,-90 C8,-100 36,-92 44,-64 C52,-36 44,-8 30,4 C14,12 -6,12 -20,6 Z",
           fill=pale(s, 40, -90, -30, 10), stroke=OUTC, sw=3)
    s.path("M-30,-40 C-36,-70 -20,-88 0,-94", stroke="#ffffff", sw=2.5, sop=0.6)
    for cx, cy in ((12, -52), (34, -50)):
        s.ellipse(cx, cy, 8, 12, fill="#02080c", stroke=OUTC, sw=1.5)
        s.ellipse(cx + 1, cy - 2, 2.2, 2.6, fill="#ffffff")
        # light weeping from the eyes
        s.path(f"M{cx - 3},{cy + 10} C{cx - 4},{cy + 24} {cx - 1},{cy + 34} {cx - 3},{cy + 46}", stroke=GLOW, sw=3, sop=0.85)
    # the mouth, hanging open too long
    s.path("M14,-24 C20,-30 30,-30 36,-24 C38,-8 34,6 26,8 C18,8 12,-8 14,-24 Z", fill="#02080c", stroke=OUTC, sw=2)
    s.path("M-36,-40 C-30,-20 -24,-6 -20,6", stroke=GHOST_D, sw=2)


@K.part("arm", (-12, -12, 12, 86))
def _(s):
    s.path(limb_path(74, 18, 12), fill=pale(s, -9, 0, 9, 0), stroke=OUTC, sw=2.5, fop=0.92)


@K.part("forearm", (-26, -10, 28, 128))
def _(s):
    s.path(limb_path(70, 12, 9), fill=pale(s, -6, 0, 6, 0), stroke=OUTC, sw=2.2, fop=0.92)
    for dx, L, a in ((-4, 46, -14), (-1, 54, -4), (2, 50, 6), (5, 40, 16)):
        x1 = dx + L * math.sin(math.radians(a))
        y1 = 68 + L * math.cos(math.radians(a))
        s.line((dx, 66), (x1, y1), OUTC, sw=5)
        s.line((dx, 66), (x1, y1), GHOST_L, sw=2.4)


K.bone("root")
K.bone("body", "root", 0, 0.45)
K.bone("aura", "body")
K.bone("head", "body", 0.04, 1.98, sx=0.85, sy=0.95)
for side, dx in (("Back", -0.14), ("Front", 0.16)):
    K.bone("arm" + side, "body", dx, 1.82, length=0.74)
    K.bone("forearm" + side, "arm" + side, 0, -0.74, length=0.7)
for n in ("aura", "robe", "head", "hair", "arm", "forearm"):
    K.att(n)
BACK = [0.6, 0.7, 0.8, 0.9]
K.slot("aura", "aura", "aura", [1, 1, 1, 0.8])
K.slot("forearmBack", "forearmBack", "forearm", BACK)
K.slot("armBack", "armBack", "arm", BACK)
K.slot("robe", "body", "robe")
K.slot("head", "head", "head", [1, 1, 1, 0.95])
K.slot("hair", "head", "hair", [1, 1, 1, 0.95])
K.slot("forearmFront", "forearmFront", "forearm", [1, 1, 1, 0.95])
K.slot("armFront", "armFront", "arm", [1, 1, 1, 0.95])
SLOT_A = {n: c for n, _, _, c in K.slots}


def drift(u, reach=1.0):
    w = 2 * math.pi * u
    return {
        "body": {"y": 0.1 * math.sin(w), "rot": -3 + 2 * math.sin(w + 1), "sx": 1 + 0.03 * math.sin(2 * w)},
        "aura": {"sx": 1 + 0.08 * math.sin(2 * w), "sy": 1 + 0.05 * math.sin(2 * w + 1)},
        "head": {"rot": -6 + 5 * math.sin(w + 2)},
        "armFront": {"rot": 30 + 50 * reach + 6 * math.sin(w + 0.5)},
        "forearmFront": {"rot": 10 + 8 * math.sin(w + 1)},
        "armBack": {"rot": 22 + 52 * reach + 6 * math.sin(w + 1.5)},
        "forearmBack": {"rot": 14 + 8 * math.sin(w + 2)},
    }


K.rest = "run"   # it has no idle
K.anim("run", 2.0).sample(drift, 16)


def fade(a, t0, t1, k0, k1):
    for name, c in SLOT_A.items():
        c = c or [1, 1, 1, 1]
        rgb = c[:3]
        al = c[3] if len(c) > 3 else 1
        a.color(name, t0, rgb + [al * k0]).color(name, t1, rgb + [al * k1])


# materialising: a thin column of light that widens into it
ap = K.anim("appear", 0.9)
ap.key(0, {"body": {"sx": 0.05, "sy": 1.25}, "aura": {"sx": 3, "sy": 0.3}, **{k: v for k, v in drift(0, 0.1).items() if k not in ("body", "aura")}}, "linear")
ap.key(0.35, {"body": {"sx": 0.5, "sy": 1.1}, "aura": {"sx": 1.6, "sy": 1.3}, **{k: v for k, v in drift(0, 0.4).items() if k not in ("body", "aura")}}, EASE_OUT)
ap.key(0.7, {**drift(0, 1.2), "body": {"sx": 1.06, "sy": 0.97}})
ap.key(0.9, drift(0))
fade(ap, 0, 0.35, 0, 1)
# vanishing: sucked up into a thread and gone
dis = K.anim("disappear", 0.7)
dis.key(0, drift(0))
dis.key(0.2, {**drift(0.1, 1.3), "body": {"sx": 1.1, "sy": 0.95}}, EASE_OUT)
dis.key(0.55, {"body": {"sx": 0.06, "sy": 1.3, "y": 0.3}, "aura": {"sx": 0.4, "sy": 1.6}, "armFront": {"rot": 170}, "armBack": {"rot": 170}}, EASE_IN)
dis.key(0.7, {"body": {"sx": 0.02, "sy": 1.4, "y": 0.5}, "aura": {"sx": 0.1, "sy": 1.6}, "armFront": {"rot": 175}, "armBack": {"rot": 175}})
fade(dis, 0.4, 0.7, 1, 0)

INFO = """Pivot: feet (root on the floor; the shroud ends in wisps 0.1 to 0.45 above it and drifts).
Size: about 1.4 wide (arms out 1.8) by 3.0 high, long black hair over its shoulders; a cold glow (`aura`) 3.4 wide behind it.
Facing: +x at scale 1.
Animations: `appear` once (`appearAnim`, played at speed 1.5: a column of light widens into it, 0.6 s at that speed),
`disappear` once (`DisappearAnim`, speed 1.5: drawn up into a thread and gone, every slot at alpha 0 at its end, 0.47 s at that speed),
`run` loops (`runAnim`, played at speed 0.5: the glide, arms reaching).
The skeleton is see-through by its slot colours (alpha 0.8 to 0.95).
Events: none (Halt listens to none).
Sounds (all already in content/sounds): `halt.json` (halt, its loop), `halt_tele.json` (haltTele, the teleport)."""
