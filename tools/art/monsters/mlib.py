"""Shared pieces of the monster generators: parts drawn in their bone's frame,
the rig (bones, slots, attachments), keyframed animations and the writer of
the skeleton file.

A part is drawn in pixels, 100 px = 1 world unit, SVG y down, with the joint
it hangs from at (0, 0); its bone's frame is the same with y up. So a limb
that hangs down from its joint is drawn towards +y."""
import json, math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), ".."))
import lib  # noqa: E402
from lib import fmt, mix, shade  # noqa: E402,F401

OUT = "#120d0a"          # the house outline
EASE = [0.42, 0, 0.58, 1]
EASE_OUT = [0.2, 0.6, 0.35, 1]
EASE_IN = [0.55, 0, 0.85, 0.4]


def r(v, n=4):
    v = round(v, n)
    return 0 if v == 0 else v


class Part:
    def __init__(self, name, bbox, draw):
        self.name, self.bbox, self.draw = name, bbox, draw

    def svg(self):
        x0, y0, x1, y1 = self.bbox
        s = lib.SVG(int(round(x1 - x0)), int(round(y1 - y0)))
        s.open_g(f"translate({fmt(-x0)},{fmt(-y0)})")
        self.draw(s)
        s.close_g()
        return s

    def placement(self):
        x0, y0, x1, y1 = self.bbox
        w, h = x1 - x0, y1 - y0
        return [r(-x0 / w, 5), r(y1 / h, 5)], [r(w / 100, 4), r(h / 100, 4)]


class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.keys = []        # (time, pose, curve)
        self.slot_keys = {}   # slot -> {"color": [...], "attachment": [...]}
        self.events = []

    def key(self, t, pose, curve=EASE):
        self.keys.append((r(t), pose, curve))
        return self

    def sample(self, fn, n, t0=0.0, t1=None, curve="linear"):
        """Keys at n + 1 even times from fn(u), u in [0, 1]: for cycles."""
        t1 = self.duration if t1 is None else t1
        for i in range(n + 1):
            u = i / n
            self.key(t0 + (t1 - t0) * u, fn(u), curve)
        return self

    def color(self, slot, t, rgba, curve="linear"):
        k = {"time": r(t), "color": [r(c, 3) for c in rgba]}
        if curve != "linear":
            k["curve"] = curve
        self.slot_keys.setdefault(slot, {}).setdefault("color", []).append(k)
        return self

    def attach(self, slot, t, name):
        self.slot_keys.setdefault(slot, {}).setdefault("attachment", []).append({"time": r(t), "name": name})
        return self

    def event(self, name, t):
        self.events.append({"name": name, "time": r(t)})
        return self

    def first_pose(self):
        keys = sorted(self.keys, key=lambda k: k[0])
        return keys[0][1] if keys else {}

    def to_json(self, rest=None):
        """rest: the pose baked into the bones' setup; keys are written
        relative to it (the engine adds rotations and moves to the setup
        and multiplies scales)."""
        rest = rest or {}
        keys = sorted(self.keys, key=lambda k: k[0])
        bones = {}
        channels = {}

        def note(b, v):
            ch = channels.setdefault(b, set())
            if "rot" in v: ch.add("rotate")
            if "x" in v or "y" in v: ch.add("translate")
            if "sx" in v or "sy" in v: ch.add("scale")
        for _, pose, _ in keys:
            for b, v in pose.items():
                note(b, v)
        for b, v in rest.items():   # what the setup now holds must be undone where this animation leaves it
            note(b, v)
        for b in channels:
            tl = {}
            rb = rest.get(b, {})
            for ch in ("rotate", "translate", "scale"):
                if ch not in channels[b]:
                    continue
                out = []
                for t, pose, curve in keys:
                    v = pose.get(b, {})
                    if ch == "rotate":
                        k = {"time": t, "angle": r(v.get("rot", 0) - rb.get("rot", 0), 2)}
                    elif ch == "translate":
                        k = {"time": t, "x": r(v.get("x", 0) - rb.get("x", 0)), "y": r(v.get("y", 0) - rb.get("y", 0))}
                    else:
                        k = {"time": t, "x": r(v.get("sx", 1) / rb.get("sx", 1)), "y": r(v.get("sy", 1) / rb.get("sy", 1))}
                    if curve != "linear":
                        k["curve"] = curve
                    out.append(k)
                if not out:
                    out = [{"time": 0, "angle": r(-rb.get("rot", 0), 2)}] if ch == "rotate" else \
                          [{"time": 0, "x": r(-rb.get("x", 0)), "y": r(-rb.get("y", 0))}] if ch == "translate" else \
                          [{"time": 0, "x": r(1 / rb.get("sx", 1)), "y": r(1 / rb.get("sy", 1))}]
                tl[ch] = prune(out)
            bones[b] = tl
        j = {"duration": r(self.duration)}
        if bones: j["bones"] = bones
        if self.slot_keys:
            j["slots"] = {s: {k: sorted(v, key=lambda e: e["time"]) for k, v in tl.items()}
                          for s, tl in self.slot_keys.items()}
        if self.events:
            j["events"] = sorted(self.events, key=lambda e: e["time"])
        return j


def _same(a, b):
    return all(a.get(f) == b.get(f) for f in ("angle", "x", "y"))


def prune(keys):
    """Drops keys that lie between two equal neighbours."""
    if len(keys) < 3:
        return keys
    out = [keys[0]]
    for i in range(1, len(keys) - 1):
        if _same(out[-1], keys[i]) and _same(keys[i], keys[i + 1]):
            continue
        out.append(keys[i])
    out.append(keys[-1])
    return out


class Kind:
    """One monster: its parts, rig and animations."""

    def __init__(self, name):
        self.name = name
        self.parts = {}
        self.bones = []
        self.slots = []
        self.atts = {}
        self.anims = {}
        self.extra = {}   # sprite name -> Part, drawn but not attached
        # The setup pose is this animation's first pose, so that a skeleton
        # shown before any animation plays stands in it rather than in the
        # bare rig.
        self.rest = "idle"

    def part(self, name, bbox, extra=False):
        def deco(fn):
            p = Part(name, bbox, fn)
            (self.extra if extra else self.parts)[name] = p
            return fn
        return deco

    def bone(self, name, parent=None, x=0, y=0, rot=0, length=0, sx=1, sy=1):
        self.bones.append((name, parent, x, y, rot, length, sx, sy))

    def slot(self, name, bone, att=None, color=None):
        """att: the attachment shown in the setup pose (None hides it)."""
        self.slots.append((name, bone, att, color))

    def att(self, name, part=None, x=0, y=0, rot=0, sx=1, sy=1):
        self.atts[name] = (part or name, x, y, rot, sx, sy)

    def anim(self, name, duration):
        a = Anim(duration)
        self.anims[name] = a
        return a

    def sprite_path(self, part):
        return f"sprites/monsters/{self.name}/{part}"

    def rest_pose(self):
        a = self.anims.get(self.rest) if self.rest else None
        return a.first_pose() if a else {}

    def skeleton_json(self):
        rest = self.rest_pose()
        bones = []
        for name, parent, x, y, rot, length, sx, sy in self.bones:
            p = rest.get(name, {})
            x, y, rot = x + p.get("x", 0), y + p.get("y", 0), rot + p.get("rot", 0)
            sx, sy = sx * p.get("sx", 1), sy * p.get("sy", 1)
            b = {"name": name}
            if parent: b["parent"] = parent
            if x: b["x"] = r(x)
            if y: b["y"] = r(y)
            if rot: b["rotation"] = r(rot, 2)
            if sx != 1: b["scaleX"] = r(sx)
            if sy != 1: b["scaleY"] = r(sy)
            if length: b["length"] = r(length)
            bones.append(b)
        atts = {}
        for name in sorted(self.atts):
            part, x, y, rot, sx, sy = self.atts[name]
            pivot, size = self.parts[part].placement()
            a = {"sprite": self.sprite_path(part), "pivot": pivot, "size": size}
            if x: a["x"] = r(x)
            if y: a["y"] = r(y)
            if rot: a["rotation"] = r(rot, 2)
            if sx != 1: a["scaleX"] = r(sx)
            if sy != 1: a["scaleY"] = r(sy)
            atts[name] = a
        slots = []
        for name, bone, att, color in self.slots:
            s = {"name": name, "bone": bone, "attachment": att}
            if color is not None: s["color"] = [r(c, 3) for c in color]
            slots.append(s)
        anims = {n: a.to_json(rest) for n, a in self.anims.items()}
        return {"bones": bones, "attachments": atts, "slots": slots, "animations": anims}

    def write(self, root):
        sdir = os.path.join(root, "sprites", "monsters", self.name)
        os.makedirs(sdir, exist_ok=True)
        for p in list(self.parts.values()) + list(self.extra.values()):
            p.svg().save(os.path.join(sdir, p.name + ".svg"))
        used = {a[0] for a in self.atts.values()}
        for n in self.parts:
            if n not in used:
                raise ValueError(f"{self.name}: part {n} has no attachment")
        if self.bones:
            path = os.path.join(root, "skeletons", self.name + ".json")
            with open(path, "w") as f:
                f.write(dump(self.skeleton_json()))

    def summary(self):
        lines = []
        for n, a in self.anims.items():
            ev = {}
            for e in a.events:
                ev.setdefault(e["name"], []).append(e["time"])
            evs = "; ".join(f'"{k}" at {", ".join(str(t) for t in v)}' for k, v in ev.items())
            lines.append(f"- `{n}` {a.duration:g} s" + (f", events {evs}" if evs else ""))
        return "\n".join(lines)


def dump(j):
    """The skeleton as the other skeleton files are laid out: one item a line."""
    out = ["{", '  "bones": [']
    out.append(",\n".join("    " + json.dumps(b) for b in j["bones"]))
    out.append("  ],")
    out.append('  "attachments": {')
    out.append(",\n".join(f"    {json.dumps(k)}: {json.dumps(v)}" for k, v in j["attachments"].items()))
    out.append("  },")
    out.append('  "slots": [')
    out.append(",\n".join("    " + json.dumps(s) for s in j["slots"]))
    out.append("  ],")
    out.append('  "animations": {')
    items = []
    for name, a in j["animations"].items():
        lines = [f"    {json.dumps(name)}: {{", f'      "duration": {json.dumps(a["duration"])}']
        for sect in ("bones", "slots"):
            if sect in a:
                inner = ",\n".join(f"        {json.dumps(k)}: {json.dumps(v)}" for k, v in a[sect].items())
                lines[-1] += ","
                lines.append(f'      "{sect}": {{\n{inner}\n      }}')
        if "events" in a:
            lines[-1] += ","
            lines.append(f'      "events": {json.dumps(a["events"])}')
        lines.append("    }")
        items.append("\n".join(lines))
    out.append(",\n".join(items))
    out.append("  }")
    out.append("}")
    return "\n".join(out) + "\n"


# ---- drawing helpers (px, y down) ---------------------------------------
def limb_path(L, w0, w1, bulge=0.0, bend=0.0):
    """A tapered limb from the joint (0, 0) down to (0, L), round at both ends."""
    a, b = w0 / 2, w1 / 2
    m = L * 0.45
    return (f"M{fmt(-a)},0 C{fmt(-a - bulge + bend)},{fmt(m)} {fmt(-b + bend)},{fmt(L * 0.8)} {fmt(-b)},{fmt(L)} "
            f"A{fmt(b)},{fmt(b)} 0 0 0 {fmt(b)},{fmt(L)} "
            f"C{fmt(b + bend)},{fmt(L * 0.8)} {fmt(a + bulge + bend)},{fmt(m)} {fmt(a)},0 "
            f"A{fmt(a)},{fmt(a)} 0 0 0 {fmt(-a)},0 Z")


def glow_eye(s, cx, cy, rx, ry, core="#fff6c8", iris="#ffb020", halo="#ff7a10", halo_r=None, pupil=True):
    """A lit eye: a soft halo, a bright iris and a hot centre."""
    hr = halo_r or max(rx, ry) * 3
    s.circle(cx, cy, hr, fill=s.rad(cx, cy, hr, [(0, halo, 0.55), (0.45, halo, 0.18), (1, halo, 0)]))
    s.ellipse(cx, cy, rx, ry, fill=s.rad(cx, cy, max(rx, ry), [(0, core), (0.55, iris), (1, shade(iris, 0.55))]),
              stroke=OUT, sw=1.5)
    if pupil:
        s.ellipse(cx, cy, rx * 0.22, ry * 0.7, fill=OUT)


def teeth(s, x0, x1, y, h, n, down=True, fill="#e8dcc0", rng=None, sw=1.2):
    """A row of jagged fangs between x0 and x1 hanging from y (or rising)."""
    import random
    rng = rng or random.Random(7)
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + i * step
        hh = h * rng.uniform(0.6, 1.15)
        tip = a + step * rng.uniform(0.35, 0.65)
        d = 1 if down else -1
        s.poly([(a, y), (a + step, y), (tip, y + d * hh)], fill=fill, stroke=OUT, sw=sw)


# ---- legs ------------------------------------------------------------------
def leg_ik(hip_joint, ankle, l1, l2, parent_rot=0.0, knee=1):
    """Local rotations (thigh, shin) of a leg hanging from hip_joint (skeleton
    space, its parent turned by parent_rot) that put the ankle at `ankle`.
    knee=+1 bends the knee towards +x, -1 backwards (a hind leg)."""
    vx, vy = ankle[0] - hip_joint[0], ankle[1] - hip_joint[1]
    d = min(math.hypot(vx, vy), (l1 + l2) * 0.9999)
    base = math.degrees(math.atan2(vx, -vy))
    alpha = math.degrees(math.acos(max(-1, min(1, (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)))))
    thigh_w = base + knee * alpha
    kx = hip_joint[0] + l1 * math.sin(math.radians(thigh_w))
    ky = hip_joint[1] - l1 * math.cos(math.radians(thigh_w))
    shin_w = math.degrees(math.atan2(ankle[0] - kx, -(ankle[1] - ky)))
    return thigh_w - parent_rot, shin_w - thigh_w, shin_w


def gait(u, phase, stride, lift, sole, stance=0.6):
    """Ankle (dx, y) of a foot at cycle position u: on the floor sliding back
    through the stance, then lifted forward."""
    q = (u + phase) % 1.0
    if q < stance:
        f = q / stance
        return stride / 2 - stride * f, sole
    f = (q - stance) / (1 - stance)
    e = 0.5 - 0.5 * math.cos(math.pi * f)
    return -stride / 2 + stride * e, sole + lift * math.sin(math.pi * f)


def merge(*poses):
    out = {}
    for p in poses:
        for bone, v in p.items():
            out.setdefault(bone, {}).update(v)
    return out


def lerp(a, b, t):
    return a + (b - a) * t


def blend(p, q, t):
    """Poses mixed channel by channel (missing channels are neutral)."""
    out = {}
    for b in set(p) | set(q):
        pa, pb = p.get(b, {}), q.get(b, {})
        out[b] = {}
        for ch in set(pa) | set(pb):
            n = 1 if ch in ("sx", "sy") else 0
            out[b][ch] = lerp(pa.get(ch, n), pb.get(ch, n), t)
    return out


class Biped:
    """The bones of a two-legged monster and its legs placed by IK. Bones:
    hip > torso > neck (head) and the shoulders' upperArm/lowerArm/hand,
    hip > thigh/shin/foot; Back and Front for each side."""

    def __init__(self, hip=1.5, torso=1.0, neck=0.25, upper=0.7, lower=0.7, hand=0.3, thigh=0.8, shin=0.8,
                 sole=0.12, shoulder=(0.0, 0.92), hip_w=0.06):
        self.hip, self.torso, self.neck = hip, torso, neck
        self.upper, self.lower, self.hand = upper, lower, hand
        self.thigh, self.shin, self.sole = thigh, shin, sole
        self.shoulder, self.hip_w = shoulder, hip_w

    def bones(self, K, parent=None):
        """parent: a bone already made to carry the whole body; else a root."""
        if parent is None:
            K.bone("root")
        K.bone("hip", parent or "root", 0, self.hip, length=0.1)
        K.bone("torso", "hip", length=self.torso)
        K.bone("neck", "torso", 0, self.torso, length=self.neck)
        for side, dx in (("Back", -0.04), ("Front", 0.04)):
            K.bone("upperArm" + side, "torso", self.shoulder[0] + dx, self.shoulder[1], length=self.upper)
            K.bone("lowerArm" + side, "upperArm" + side, 0, -self.upper, length=self.lower)
            K.bone("hand" + side, "lowerArm" + side, 0, -self.lower, length=self.hand)
        for side, dx in (("Back", -self.hip_w), ("Front", self.hip_w)):
            K.bone("thigh" + side, "hip", dx, -0.02, length=self.thigh)
            K.bone("shin" + side, "thigh" + side, 0, -self.thigh, length=self.shin)
            K.bone("foot" + side, "shin" + side, 0, -self.shin, length=0.2)

    PARTS = ("torso", "head", "upper_arm", "lower_arm", "hand", "thigh", "shin", "foot")

    def dress(self, K, back_tint):
        """The parts on the bones, far side first and tinted back_tint, then
        the legs, body and head, and the near arm over them."""
        for n in self.PARTS:
            K.att(n)
        for slot, part in (("hand", "hand"), ("lowerArm", "lower_arm"), ("upperArm", "upper_arm"),
                           ("foot", "foot"), ("shin", "shin"), ("thigh", "thigh")):
            K.slot(slot + "Back", slot + "Back", part, back_tint)
        for slot in ("foot", "shin", "thigh"):
            K.slot(slot + "Front", slot + "Front", slot)
        K.slot("torso", "torso", "torso")
        K.slot("head", "neck", "head")
        for slot, part in (("hand", "hand"), ("lowerArm", "lower_arm"), ("upperArm", "upper_arm")):
            K.slot(slot + "Front", slot + "Front", part)

    def legs(self, hip_dx, hip_dy, front, back, front_foot=0.0, back_foot=0.0, knee=1):
        """front/back: ankle points (x, y) in skeleton space; foot angles are
        world angles of the sole."""
        pose = {"hip": {"x": hip_dx, "y": hip_dy}}
        for side, ankle, fa, dx in (("Front", front, front_foot, self.hip_w), ("Back", back, back_foot, -self.hip_w)):
            joint = (hip_dx + dx, self.hip + hip_dy - 0.02)
            t, s, shin_w = leg_ik(joint, ankle, self.thigh, self.shin, 0, knee)
            pose["thigh" + side] = {"rot": t}
            pose["shin" + side] = {"rot": s}
            pose["foot" + side] = {"rot": fa - shin_w}
        return pose
