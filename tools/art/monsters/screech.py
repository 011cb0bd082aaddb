"""The lurker behind you: a small, ragged thing that hangs in the air at head
height, a grey sack of a body trailing rags, a head that is mostly a grin of
needle teeth, two white pinprick eyes and long, thin, grasping fingers.
Faces +x; root on the floor under it; the head floats at 1.9."""
import math, random
from mlib import Kind, OUT, EASE, EASE_OUT, EASE_IN, limb_path, teeth, glow_eye, shade, mix, fmt, lib

K = Kind("screech")
HIDE, HIDE_L, HIDE_D = "#2b2724", "#5c544c", "#0e0c0a"


def hide(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, HIDE_L), (0.5, HIDE), (1, HIDE_D)])


@K.part("body", (-60, -30, 60, 150))
def _(s):
    # a hanging sack torn into rags at the bottom
    rng = random.Random(51)
    d = "M-34,-20 C-50,20 -54,70 -46,100"
    x = -46
    while x < 44:
        nx = x + rng.uniform(10, 16)
        d += f" L{fmt((x + nx) / 2)},{fmt(rng.uniform(118, 146))} L{fmt(min(nx, 44))},{fmt(rng.uniform(95, 108))}"
        x = nx
    d += " C52,70 48,20 32,-20 Z"
    s.path(d, fill=hide(s, 40, -20, -40, 120), stroke=OUT, sw=3)
    for i in range(4):
        y = 10 + i * 22
        s.path(f"M-30,{y} C-10,{y + 8} 14,{y + 8} 30,{y - 2}", stroke=HIDE_D, sw=2)
    s.path("M-34,-10 C-40,30 -42,60 -40,90", stroke="#a08060", sw=2.5, sop=0.35)


@K.part("head", (-80, -110, 95, 40))
def _(s):
    # a lumpy skull, taller than it is wide, leaning forward
    s.path("M-60,10 C-84,-40 -70,-100 -30,-108 C-10,-112 0,-100 14,-106 C50,-116 90,-86 90,-30 C92,0 70,30 30,32 L-30,30 C-46,28 -56,20 -60,10 Z",
           fill=hide(s, 60, -100, -60, 30), stroke=OUT, sw=3.5)
    s.path("M-62,-40 C-58,-80 -30,-100 0,-104", stroke="#a08060", sw=3, sop=0.4)
    # the grin, from ear to ear
    s.path("M-50,-20 C-20,-2 44,-4 88,-32 C84,-6 62,18 20,22 C-16,22 -40,8 -50,-20 Z", fill="#5a1410", stroke=OUT, sw=2.5)
    s.path("M-44,-16 C-20,0 40,-2 82,-28 C78,-6 58,12 20,14 C-12,14 -34,4 -44,-16 Z", fill="#0a0303")
    teeth(s, -42, 82, -20, 20, 16, rng=random.Random(52), fill="#eee6d4", sw=0.9)
    s.path("M-46,-22 C-50,-30 -48,-36 -42,-38", stroke=OUT, sw=2.5)
    s.path("M84,-30 C90,-36 90,-44 84,-48", stroke=OUT, sw=2.5)
    # pinprick eyes, white and unblinking
    for cx, cy in ((12, -62), (54, -64)):
        s.ellipse(cx, cy, 17, 14, fill=s.rad(cx, cy, 18, [(0, "#000000"), (0.75, "#050303"), (1, HIDE_D)]), stroke=OUT, sw=1.5)
        glow_eye(s, cx + 3, cy + 1, 3.4, 3.4, core="#ffffff", iris="#e8f4ff", halo="#cfe6ff", halo_r=20, pupil=False)


@K.part("jaw", (-50, -10, 90, 45))
def _(s):
    s.path("M-40,0 C-20,12 40,12 84,-2 C78,24 50,40 16,40 C-14,40 -34,24 -40,0 Z", fill=hide(s, 0, 0, 0, 40), stroke=OUT, sw=3)
    teeth(s, -30, 76, 4, -16, 13, rng=random.Random(53), fill="#ddd4c0", sw=0.8)


@K.part("arm", (-10, -10, 10, 76))
def _(s):
    s.path(limb_path(66, 13, 8), fill=hide(s, -6, 0, 6, 0), stroke=OUT, sw=2.5)


@K.part("forearm", (-36, -8, 40, 136))
def _(s):
    s.path(limb_path(64, 9, 6), fill=hide(s, -5, 0, 5, 0), stroke=OUT, sw=2.2)
    for dx, L, a in ((-4, 56, -18), (-1, 66, -6), (2, 62, 6), (5, 50, 20)):
        x1 = dx + L * math.sin(math.radians(a))
        y1 = 64 + L * math.cos(math.radians(a))
        s.line((dx, 62), (x1, y1), OUT, sw=5)
        s.line((dx, 62), (x1, y1), HIDE_L, sw=2.2)


K.bone("root")
K.bone("body", "root", 0, 1.7)
K.bone("head", "body", 0.05, 0.22)
K.bone("jaw", "head", -0.02, 0.1)
for side, dx in (("Back", -0.1), ("Front", 0.12)):
    K.bone("arm" + side, "body", dx, 0.1, length=0.66)
    K.bone("forearm" + side, "arm" + side, 0, -0.66, length=0.64)
for n in ("body", "head", "jaw", "arm", "forearm"):
    K.att(n)
BACK = [0.55, 0.52, 0.5]
K.slot("forearmBack", "forearmBack", "forearm", BACK)
K.slot("armBack", "armBack", "arm", BACK)
K.slot("body", "body", "body")
K.slot("jaw", "jaw", "jaw")
K.slot("head", "head", "head")
K.slot("forearmFront", "forearmFront", "forearm")
K.slot("armFront", "armFront", "arm")


def hover(u, reach=0.0, gape=0.0):
    w = 2 * math.pi * u
    twitch = math.sin(w * 5) ** 7
    return {
        "body": {"y": 0.08 * math.sin(w), "rot": 4 * math.sin(w + 0.5) - 8 * reach, "sx": 1 + 0.03 * math.sin(w * 2)},
        "head": {"rot": 6 * math.sin(w * 2) + 10 * twitch + 6 * reach, "x": 0.04 * reach},
        "jaw": {"y": -0.06 - 0.06 * gape - 0.04 * max(0, math.sin(w * 3)), "rot": -4 * gape},
        "armFront": {"rot": 40 + 60 * reach + 10 * math.sin(w + 1)},
        "forearmFront": {"rot": 70 - 50 * reach + 12 * math.sin(w * 2)},
        "armBack": {"rot": 30 + 70 * reach + 10 * math.sin(w + 2)},
        "forearmBack": {"rot": 80 - 60 * reach + 12 * math.sin(w * 2 + 1)},
    }


K.anim("idle", 2.0).sample(lambda u: hover(u), 20)
a = K.anim("attack", 0.6)
a.key(0, hover(0))
a.key(0.12, hover(0.1, reach=-0.3, gape=0.5), EASE_OUT)
a.key(0.24, hover(0.2, reach=1.0, gape=1.6), EASE_IN)
a.event("hit", 0.24)
a.key(0.4, hover(0.3, reach=0.9, gape=1.2))
a.key(0.6, hover(0), EASE)

INFO = """Pivot: feet (the root is the floor point under it; the body hangs 1.7 up and the head reaches 2.6).
Size: about 1.8 wide by 1.5 high (from 1.1 to 2.6 above the floor).
Facing: +x at scale 1 (it faces the character's back, so it is seen facing the same way as the character when placed behind it).
Animations: `idle` loops (`idleAnim`: hanging in the air, twitching, its grin working), `attack` once (a lunge with the jaw wide, for the
moment it strikes; "hit" at 0.24 s, which the Screech's own code does not need).
Events: "hit" in `attack` only.
Sounds: `screech_attack.json` (new: the `attackClip`, a whispering hiss that climbs for 2 s into a shriek as the wind-up ends)."""
