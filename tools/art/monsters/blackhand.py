"""The black hand: an arm of wet black skin, far too long, that hangs down
out of the dark above the room, its huge hand hovering over the floor with
long pale nails, fingers twitching as it sweeps. Its grab slams down and
closes into a fist. It reaches towards -x at scale 1 (the grab turns it by
the sign of its x minus the character's). Root: the floor point under the
hand; the arm runs 11 units up, out of the picture."""
import math, random
from mlib import Kind, OUT, EASE, EASE_OUT, EASE_IN, limb_path, shade, mix, fmt, lib, merge

K = Kind("blackhand")
SKIN, SKIN_L, SKIN_D = "#121216", "#3e4250", "#040406"
RIM = "#6a7488"
NAIL = "#d8d0bc"


def skin(s, x0, y0, x1, y1):
    return s.lin(x0, y0, x1, y1, [(0, SKIN_L), (0.35, SKIN), (1, SKIN_D)])


@K.part("arm", (-40, -20, 40, 820))
def _(s):
    # from the dark above down to the elbow (drawn hanging down from its top)
    s.path("M-30,0 C-34,200 -26,500 -22,800 A22,22 0 0 0 22,800 C26,500 34,200 30,0 Z",
           fill=skin(s, -30, 0, 30, 0), stroke=OUT, sw=3.5)
    s.path("M-20,40 C-24,260 -18,520 -14,780", stroke=RIM, sw=3, sop=0.45)
    rng = random.Random(81)
    for k in range(10):
        y = 60 + k * 72
        s.path(f"M{fmt(rng.uniform(-6, 14))},{y} C{fmt(rng.uniform(-4, 16))},{y + 20} {fmt(rng.uniform(-4, 16))},{y + 40} {fmt(rng.uniform(-2, 14))},{y + 60}",
               stroke="#2a2e38", sw=2)
    # the top fades into the dark it comes out of
    s.rect(-42, -20, 84, 160, fill=s.lin(0, -20, 0, 140, [(0, "#000000", 1), (1, "#000000", 0)]))


@K.part("forearm", (-26, -24, 26, 170))
def _(s):
    s.path(limb_path(150, 40, 30, bulge=3), fill=skin(s, -20, 0, 20, 0), stroke=OUT, sw=3.5)
    s.path("M-14,10 C-16,60 -14,110 -12,140", stroke=RIM, sw=2.5, sop=0.45)
    s.path("M6,20 C10,60 4,100 8,140", stroke="#2a2e38", sw=2)


@K.part("palm", (-44, -14, 40, 74))
def _(s):
    s.path("M-18,-8 C-30,10 -40,40 -38,64 L30,66 C36,40 30,10 18,-8 Z", fill=skin(s, 30, 0, -30, 60), stroke=OUT, sw=3.5)
    s.path("M-28,20 C-34,40 -34,54 -32,62", stroke=RIM, sw=2.5, sop=0.5)
    for x in (-20, -4, 12):
        s.path(f"M{x},30 C{x + 2},44 {x},54 {x + 2},62", stroke="#2a2e38", sw=1.6)


def finger(name, L, w):
    @K.part(name, (-w, -w, w, L + 30))
    def _(s):
        s.path(limb_path(L, w * 1.2, w * 0.8, bulge=1.5), fill=skin(s, -w, 0, w, 0), stroke=OUT, sw=3)
        for k in (0.33, 0.66):
            s.path(f"M{fmt(-w * 0.5)},{fmt(L * k)} Q0,{fmt(L * k + 4)} {fmt(w * 0.5)},{fmt(L * k)}", stroke="#2a2e38", sw=1.4)
        # the nail: long, pale, hooked
        s.path(f"M{fmt(-w * 0.45)},{fmt(L - 2)} C{fmt(-w * 0.5)},{fmt(L + 16)} {fmt(-w * 0.2)},{fmt(L + 26)} {fmt(w * 0.5)},{fmt(L + 28)} "
               f"C{fmt(w * 0.4)},{fmt(L + 16)} {fmt(w * 0.45)},{fmt(L + 8)} {fmt(w * 0.45)},{fmt(L - 2)} Z", fill=NAIL, stroke=OUT, sw=1.5)


finger("finger_long", 92, 12)
finger("finger_short", 74, 11)
finger("thumb", 62, 13)

K.bone("root")
K.bone("shoulder", "root", 0.25, 11.6)
K.bone("elbow", "shoulder", 0, -8.0)
K.bone("wrist", "elbow", 0, -1.5)
FINGERS = [("fingerBack", -0.26, "finger_short"), ("finger1", -0.12, "finger_long"), ("finger2", 0.02, "finger_long"),
           ("finger3", 0.16, "finger_short")]
for name, x, _ in FINGERS:
    K.bone(name, "wrist", x, -0.6)
K.bone("thumb", "wrist", 0.22, -0.22)
K.att("arm")
K.att("forearm")
K.att("palm")
for n in ("finger_long", "finger_short", "thumb"):
    K.att(n)
K.slot("arm", "shoulder", "arm")
K.slot("fingerBack", "fingerBack", "finger_short", [0.6, 0.6, 0.65])
K.slot("forearm", "elbow", "forearm")
K.slot("palm", "wrist", "palm")
for name, _, part in FINGERS[1:]:
    K.slot(name, name, part)
K.slot("thumb", "thumb", "thumb")


def hand(spread=0.0, curl=0.0, sway=0.0, drop=0.0, lift=0.0, wrist=0.0, twitch=None):
    """spread: fingers fanned; curl: closed into a fist (1)."""
    p = {"shoulder": {"rot": 2.5 * sway, "y": lift}, "elbow": {"rot": -6 * sway + 12 * drop, "y": 0},
         "wrist": {"rot": -28 + wrist - 14 * drop}}
    tw = twitch or [0] * 5
    for i, (name, x, _) in enumerate(FINGERS):
        base = -10 + (i - 1.5) * 9 * (1 + spread)
        p[name] = {"rot": base - 95 * curl + tw[i], "sy": 1 - 0.25 * curl}
    p["thumb"] = {"rot": 35 + 20 * spread - 110 * curl + tw[4]}
    return p


def idle(u):
    w = 2 * math.pi * u
    tw = [10 * math.sin(w * 3 + k) ** 9 for k in range(5)]
    return hand(spread=0.2 + 0.2 * math.sin(w), sway=math.sin(w), wrist=6 * math.sin(w + 1), twitch=tw)


K.anim("idle", 3.0).sample(idle, 24)
a = K.anim("attack", 1.0)
a.key(0, hand(spread=0.2))
a.key(0.25, hand(spread=0.9, lift=0.6, wrist=-20), EASE_OUT)       # it rears up, fingers wide
a.key(0.4, hand(spread=1.1, drop=1.0, lift=-0.35, wrist=10), EASE_IN)  # and slams down
a.key(0.45, hand(curl=1.0, drop=1.0, lift=-0.35, wrist=10), EASE_IN)   # the fist closes on the character
a.event("hit", 0.45)
a.key(0.7, hand(curl=1.0, drop=0.6, lift=-0.2, wrist=0))
a.key(1.0, hand(curl=1.0, drop=0.2, lift=0.8, wrist=-10), EASE)


def hold(u):
    w = 2 * math.pi * u
    return hand(curl=1.0, drop=0.2 + 0.05 * math.sin(w * 2), lift=0.8 + 0.05 * math.sin(w), wrist=-10 + 6 * math.sin(w * 4), sway=0.4 * math.sin(w))


K.anim("animation", 1.6).sample(hold, 16)

INFO = """Pivot: feet (the root is the floor point under the hand, which hovers 0.3 to 1 above it; the arm runs 11.6 units up, past the top of the picture).
Size: the hand is about 1.3 wide by 1.9 long; the whole arm 0.9 wide by 11.6 high.
Facing: it reaches towards -x at scale 1, so that the grab's turn (the sign of its x minus the character's x) points it at the character.
Animations: `idle` loops (`idleAnim`: the hand sways over the floor, fingers twitching), `attack` once (it rears up, slams down, the fist closes;
"hit" at 0.45 s), `animation` loops (after the grab: the raised fist squeezing).
Events: "hit" in `attack`.
Sounds (already in content/sounds): `toss_item.json` (tossItem, played at the grab)."""
