# Writes the character's part SVGs (content/sprites/player/parts) and its
# skeletons (content/skeletons/player.json, player_headless.json):
#     python3 player.py content
import json, math, os, subprocess, sys
sys.path.insert(0, os.path.dirname(__file__))
import parts, rig
from rig import r, leg_ik, world, ankle_for_toe, ankle_for_heel, TOE, HEEL, BONE

ROOT = sys.argv[1] if len(sys.argv) > 1 else "content"
EASE = [0.42, 0, 0.58, 1]
EASE_OUT = [0.2, 0.6, 0.35, 1]
EASE_IN = [0.55, 0, 0.85, 0.4]
SOLE = 0.2  # ankle height with the sole on the floor

def merge(*poses):
    out = {}
    for p in poses:
        for bone, v in p.items():
            out.setdefault(bone, {}).update(v)
    return out

def hip_world(pose):
    return world(pose)["hip"]

def legs_on_ground(pose, front_ankle, back_ankle, front_angle=0, back_angle=0):
    w = world(pose)
    hip = w["hip"]
    hip_rot = pose.get("hip", {}).get("rot", 0)
    return merge(pose, leg_ik(hip, hip_rot, front_ankle, front_angle, "Front"),
                 leg_ik(hip, hip_rot, back_ankle, back_angle, "Back"))

def hip_joint_x(side, pose):
    return rig.apply(hip_world(pose), (BONE["thigh" + side][2], BONE["thigh" + side][3]))[0]

# ---------------------------------------------------------------------------
# Poses. Rotations in degrees, positive = counter-clockwise: for a figure
# facing right, a limb turning positive swings forward; a knee bends with a
# negative shin, an elbow with a positive forearm.
FRONT_STAND = (0.12, SOLE)
BACK_STAND = (-0.13, SOLE)

def scared_arms(breath=0.0):
    return {"upperArmFront": {"rot": 18 + 3 * breath}, "lowerArmFront": {"rot": 108}, "handFront": {"rot": 12},
            "upperArmBack": {"rot": 26 + 3 * breath}, "lowerArmBack": {"rot": 100}, "handBack": {"rot": 8}}

def light_arms(tremble=0.0, breath=0.0):
    return {"upperArmFront": {"rot": 80 + tremble + 1.5 * breath}, "lowerArmFront": {"rot": 10}, "handFront": {"rot": -4},
            "upperArmBack": {"rot": 30 + 3 * breath}, "lowerArmBack": {"rot": 96}, "handBack": {"rot": 10}}

def pickup_arms(breath=0.0):
    return {"upperArmFront": {"rot": 96 + 1.5 * breath}, "lowerArmFront": {"rot": 62}, "handFront": {"rot": 18},
            "upperArmBack": {"rot": 70 + 2 * breath}, "lowerArmBack": {"rot": 70}, "handBack": {"rot": 10}}

def stance(arms=None, breath=0.0, hip_y=-0.012, torso=-3.0, neck=3.0):
    pose = merge({"hip": {"y": hip_y - 0.006 * breath}, "torso": {"rot": torso, "sy": 1 + 0.014 * breath},
                  "neck": {"rot": neck - 1.5 * breath}}, arms if arms is not None else scared_arms(breath))
    return legs_on_ground(pose, FRONT_STAND, BACK_STAND)

# ---------------------------------------------------------------------------
class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.keys = []       # (time, pose, curve)
        self.slot_keys = {}  # slot -> {"color": [...], "attachment": [...]}
        self.events = []

    def key(self, t, pose, curve="linear"):
        self.keys.append((round(t, 4), pose, curve))

    def attach(self, slot, t, name):
        self.slot_keys.setdefault(slot, {}).setdefault("attachment", []).append({"time": r(t), "name": name})

    def color(self, slot, t, rgba, curve="linear"):
        k = {"time": r(t), "color": [r(c, 3) for c in rgba]}
        if curve != "linear":
            k["curve"] = curve
        self.slot_keys.setdefault(slot, {}).setdefault("color", []).append(k)

    def event(self, name, t, **values):
        e = {"name": name, "time": r(t)}
        e.update(values)
        self.events.append(e)

    def to_json(self):
        self.keys.sort(key=lambda k: k[0])
        bones = {}
        names = [b[0] for b in rig.BONES]
        for bone in names:
            tl = {}
            def values(fn):
                return [(t, fn(p.get(bone, {})), c) for t, p, c in self.keys]
            rot = values(lambda b: b.get("rot", 0))
            tr = values(lambda b: (b.get("x", 0), b.get("y", 0)))
            sc = values(lambda b: (b.get("sx", 1), b.get("sy", 1)))
            if any(abs(v) > 1e-6 for _, v, _ in rot):
                tl["rotate"] = [self._k(t, c, angle=r(v, 2)) for t, v, c in prune(rot)]
            if any(abs(v[0]) > 1e-6 or abs(v[1]) > 1e-6 for _, v, _ in tr):
                tl["translate"] = [self._k(t, c, x=r(v[0]), y=r(v[1])) for t, v, c in prune(tr)]
            if any(abs(v[0] - 1) > 1e-6 or abs(v[1] - 1) > 1e-6 for _, v, _ in sc):
                tl["scale"] = [self._k(t, c, x=r(v[0]), y=r(v[1])) for t, v, c in prune(sc)]
            if tl:
                bones[bone] = tl
        j = {"duration": self.duration, "bones": bones}
        if self.slot_keys:
            j["slots"] = self.slot_keys
        if self.events:
            j["events"] = sorted(self.events, key=lambda e: e["time"])
        return j

    @staticmethod
    def _k(t, curve, **v):
        k = {"time": t}
        k.update(v)
        if curve != "linear":
            k["curve"] = curve
        return k

def close(a, b):
    if isinstance(a, tuple):
        return all(abs(x - y) < 5e-4 for x, y in zip(a, b))
    return abs(a - b) < 0.05

def prune(keys):
    """Drops keys that a linear blend of their neighbours already gives."""
    out = []
    for i, (t, v, c) in enumerate(keys):
        if 0 < i < len(keys) - 1 and c == "linear" and out[-1][2] == "linear":
            t0, v0, _ = out[-1]
            t1, v1, _ = keys[i + 1]
            f = (t - t0) / (t1 - t0)
            if isinstance(v, tuple):
                mid = tuple(a + (b - a) * f for a, b in zip(v0, v1))
            else:
                mid = v0 + (v1 - v0) * f
            if close(v, mid):
                continue
        out.append((t, v, c))
    return out

# ---------------------------------------------------------------------------
def build_idle():
    a = Anim(4.0)
    n = 32
    for i in range(n + 1):
        t = 4.0 * i / n
        breath = 0.5 - 0.5 * math.cos(2 * math.pi * t / 2.0)
        a.key(t, stance(breath=breath))
    head = Anim(4.0)
    for t, neck, py, px, flip in [(0.0, 3, 0, 0, 1), (0.9, 3, 0, 0, 1), (1.1, 14, 0.008, 0.004, 1), (1.55, 14, 0.008, 0.004, 1),
                                  (1.75, 3, 0, 0, 1), (2.2, 3, 0, -0.006, 1), (2.3, 6, 0, 0.004, -1), (2.95, 6, 0, 0.004, -1),
                                  (3.0, 3, 0, 0, 1), (3.4, -2, -0.004, 0.006, 1), (4.0, 3, 0, 0, 1)]:
        head.key(t, {"neck": {"rot": neck, "sx": flip}, "pupil": {"x": px, "y": py}}, EASE)
    return a, head

def combine(body, overlay, overlay_bones):
    """One animation: body keys for every bone but overlay_bones, which take the overlay's keys."""
    jb = body.to_json()
    jo = overlay.to_json()
    for bone in overlay_bones:
        jb["bones"].pop(bone, None)
        if bone in jo["bones"]:
            jb["bones"][bone] = jo["bones"][bone]
    return jb

def blink(a, times, length=0.12):
    for t in times:
        a.attach("eyelid", t, "eyelid")
        a.attach("eyelid", t + length, None)

def idle_json():
    body, head = build_idle()
    blink(body, [0.55, 3.2])
    j = combine(body, head, ["neck", "pupil"])
    for k in j["bones"]["neck"]["scale"]:
        k["curve"] = "stepped"
    return j

def idle_light_json():
    a = Anim(3.0)
    n = 24
    for i in range(n + 1):
        t = 3.0 * i / n
        breath = 0.5 - 0.5 * math.cos(2 * math.pi * t / 3.0)
        tremble = 1.2 * math.sin(2 * math.pi * t * 3) * math.sin(2 * math.pi * t / 3.0 + 0.5)
        pose = stance(arms=light_arms(tremble, breath), breath=breath, torso=-4, neck=-1)
        pose = merge(pose, {"pupil": {"x": 0.005}})
        a.key(t, pose)
    a.attach("flashlight", 0, "flashlight")
    blink(a, [1.9])
    return a.to_json()

def idle_pickup_json():
    a = Anim(3.0)
    n = 24
    for i in range(n + 1):
        t = 3.0 * i / n
        breath = 0.5 - 0.5 * math.cos(2 * math.pi * t / 3.0)
        pose = stance(arms=pickup_arms(breath), breath=breath, torso=-1, neck=5 + 2 * math.sin(2 * math.pi * t / 3.0))
        pose = merge(pose, {"pupil": {"x": 0.004, "y": 0.004}})
        a.key(t, pose)
    blink(a, [1.3])
    return a.to_json()

# ---------------------------------------------------------------------------
def walk_json(arms_of, speed, period=0.75, stance_frac=0.30, lean=-9.0, hip_base=-0.075, hip_amp=0.018,
              lift=0.30, samples=30, check=True):
    """A running cycle with the feet planted: the stance foot moves back at
    `speed` (skeleton units per second of the animation), so with the
    object moving forward at that speed it stays put on the floor."""
    a = Anim(period)
    contact = speed * stance_frac * period
    strike_angle, toeoff_angle = 12.0, -32.0
    heel_phase, roll_phase = 0.05, 0.12

    def foot(q, hx):
        """Ankle and sole angle of a foot at phase q (0 = heel strike)."""
        front_x = hx + contact / 2
        def flat_ankle(qq):
            return (front_x - speed * qq * period, SOLE)
        def strike_pose(qq):
            ang = strike_angle * (1 - qq / heel_phase)
            return ankle_for_heel((flat_ankle(qq)[0] + HEEL[0], 0.005), ang), ang
        def roll_pose(qq):
            f = (qq - (stance_frac - roll_phase)) / roll_phase
            ang = toeoff_angle * f * f
            return ankle_for_toe((flat_ankle(qq)[0] + TOE[0], 0.005), ang), ang
        if q < heel_phase:
            return strike_pose(q)
        if q < stance_frac - roll_phase:
            return flat_ankle(q), 0.0
        if q < stance_frac:
            return roll_pose(q)
        # swing: from toe-off to the next strike, the heel kicked up behind
        u = (q - stance_frac) / (1 - stance_frac)
        a0, g0 = roll_pose(stance_frac)
        a1, g1 = strike_pose(0.0)
        s = u * u * (3 - 2 * u)
        x = a0[0] + (a1[0] - a0[0]) * s
        y = a0[1] + (a1[1] - a0[1]) * u + lift * math.sin(math.pi * u ** 0.8) ** 1.3
        if u < 0.35:
            g = g0 + (-48 - g0) * (u / 0.35)
        else:
            g = -48 + (g1 + 48) * ((u - 0.35) / 0.65) ** 1.2
        return (x, y), g

    worst = 0.0
    for i in range(samples + 1):
        p = i / samples
        t = period * p
        hip_y = hip_base - hip_amp * math.cos(4 * math.pi * (p - 0.2))
        body = merge({"hip": {"y": hip_y}, "torso": {"rot": lean + 1.5 * math.sin(4 * math.pi * p)},
                      "neck": {"rot": -lean * 0.6 + 2 - 1.5 * math.sin(4 * math.pi * p)}}, arms_of(p))
        legs = {}
        for side, offset in (("Front", 0.0), ("Back", 0.5)):
            legs[side] = foot((p + offset) % 1.0, hip_joint_x(side, body))
        pose = merge(body, leg_ik(world(body)["hip"], 0, legs["Front"][0], legs["Front"][1], "Front"),
                     leg_ik(world(body)["hip"], 0, legs["Back"][0], legs["Back"][1], "Back"))
        if check:
            w = world(pose)
            for side in ("Front", "Back"):
                fw = w["foot" + side]
                for pt in (TOE, HEEL):
                    worst = min(worst, rig.apply(fw, pt)[1])
        a.key(t, pose)
    if worst < -0.012:
        raise ValueError(f"a foot goes {worst:.3f} into the floor")
    a.event("step", 0, string="front")
    a.event("step", period / 2, string="back")
    return a

def run_arms(p):
    c = math.cos(2 * math.pi * p)
    return {"upperArmFront": {"rot": 22 - 34 * c}, "lowerArmFront": {"rot": 92 + 14 * c}, "handFront": {"rot": 10},
            "upperArmBack": {"rot": 22 + 34 * c}, "lowerArmBack": {"rot": 92 - 14 * c}, "handBack": {"rot": 10}}

def run_light_arms(p):
    c = math.cos(2 * math.pi * p)
    bob = math.sin(4 * math.pi * p)
    arms = light_arms(tremble=1.5 * bob)
    arms.update({"upperArmBack": {"rot": 22 + 30 * c}, "lowerArmBack": {"rot": 92 - 12 * c}, "handBack": {"rot": 10}})
    return arms

def run_carry_arms(p):
    bob = math.sin(4 * math.pi * p)
    arms = pickup_arms()
    arms["upperArmFront"]["rot"] += 2 * bob
    arms["upperArmBack"]["rot"] += 3 * bob
    return arms

RUN_SPEED = 4.0 / 1.2   # the game moves the character 4 units/s and plays walks at 1.2x

def run_1_json():
    return walk_json(run_arms, RUN_SPEED).to_json()

def run_light_json():
    a = walk_json(run_light_arms, RUN_SPEED, lean=-6)
    a.attach("flashlight", 0, "flashlight")
    return a.to_json()

def run_3_json():
    return walk_json(run_carry_arms, RUN_SPEED * 0.9, lean=-4, hip_amp=0.014).to_json()

# ---------------------------------------------------------------------------
ALL_SLOTS = [s[0] for s in rig.SLOTS]
SLOT_COLOR = {s[0]: (s[3] or [1, 1, 1]) for s in rig.SLOTS}

def flash(a, t0, t1, t2, slots=None):
    for slot in slots or ALL_SLOTS:
        base = SLOT_COLOR[slot]
        hit = [base[0], base[1] * 0.55, base[2] * 0.55, 1]
        a.color(slot, t0, base + [1])
        a.color(slot, t1, hit)
        a.color(slot, t2, base + [1])

def get_hit_json():
    a = Anim(0.6)
    rest = stance()
    a.key(0, rest, EASE_OUT)
    recoil = merge({"hip": {"x": -0.06, "y": -0.06}, "torso": {"rot": 14}, "neck": {"rot": 22},
                    "upperArmFront": {"rot": 70}, "lowerArmFront": {"rot": 50}, "handFront": {"rot": 20},
                    "upperArmBack": {"rot": 55}, "lowerArmBack": {"rot": 60}, "handBack": {"rot": 20},
                    "pupil": {"x": -0.004}})
    a.key(0.08, legs_on_ground(recoil, FRONT_STAND, BACK_STAND), EASE)
    hunch = merge({"hip": {"y": -0.07}, "torso": {"rot": -10}, "neck": {"rot": -8}}, scared_arms())
    a.key(0.3, legs_on_ground(hunch, FRONT_STAND, BACK_STAND), EASE)
    a.key(0.6, rest)
    a.attach("eyelid", 0.05, "eyelid")
    a.attach("eyelid", 0.22, None)
    flash(a, 0, 0.06, 0.3)
    return a.to_json()

def scare_json():
    a = Anim(1.0)
    rest = stance()
    a.key(0, rest, EASE)
    crouch = merge({"hip": {"y": -0.12}, "torso": {"rot": -8}, "neck": {"rot": -6}},
                   {"upperArmFront": {"rot": 40}, "lowerArmFront": {"rot": 90}, "upperArmBack": {"rot": 45},
                    "lowerArmBack": {"rot": 90}})
    a.key(0.09, legs_on_ground(crouch, FRONT_STAND, BACK_STAND), EASE_OUT)
    air = {"hip": {"y": 0.26}, "torso": {"rot": 9}, "neck": {"rot": 16},
           "upperArmFront": {"rot": 165}, "lowerArmFront": {"rot": 18}, "handFront": {"rot": 10},
           "upperArmBack": {"rot": 150}, "lowerArmBack": {"rot": 25}, "handBack": {"rot": 10},
           "thighFront": {"rot": 28}, "shinFront": {"rot": -50}, "footFront": {"rot": 8},
           "thighBack": {"rot": 6}, "shinBack": {"rot": -42}, "footBack": {"rot": 14},
           "pupil": {"y": 0.006}}
    a.key(0.22, air, EASE)
    apex = merge(air, {"hip": {"y": 0.3}, "upperArmFront": {"rot": 160}, "upperArmBack": {"rot": 146}})
    a.key(0.32, apex, EASE_IN)
    land = merge({"hip": {"y": -0.14}, "torso": {"rot": -12}, "neck": {"rot": -4}},
                 {"upperArmFront": {"rot": 30}, "lowerArmFront": {"rot": 112}, "handFront": {"rot": 12},
                  "upperArmBack": {"rot": 36}, "lowerArmBack": {"rot": 104}, "handBack": {"rot": 8}})
    a.key(0.46, legs_on_ground(land, FRONT_STAND, BACK_STAND), EASE)
    shake = merge(rest, {"torso": {"rot": -5}, "upperArmFront": {"rot": 22}, "upperArmBack": {"rot": 30}})
    a.key(0.7, legs_on_ground(merge(shake, {"hip": {"y": -0.04}}), FRONT_STAND, BACK_STAND), EASE)
    a.key(1.0, rest)
    a.attach("eyelid", 0.09, "eyelid")
    a.attach("eyelid", 0.16, None)
    return a.to_json()

LYING = {"hip": {"x": -0.42, "y": 0.245 - 1.32, "rot": 90}, "torso": {"rot": 0}, "neck": {"rot": 20},
         "upperArmFront": {"rot": -4}, "lowerArmFront": {"rot": 16}, "handFront": {"rot": 6},
         "upperArmBack": {"rot": 6}, "lowerArmBack": {"rot": 12}, "handBack": {"rot": 0},
         "thighFront": {"rot": 30}, "shinFront": {"rot": -58}, "footFront": {"rot": 8},
         "thighBack": {"rot": 6}, "shinBack": {"rot": -10}, "footBack": {"rot": -4}}

def lie_json():
    a = Anim(1.1)
    a.key(0, stance(), EASE_OUT)
    stagger = merge({"hip": {"x": -0.06, "y": -0.05}, "torso": {"rot": 12}, "neck": {"rot": 16},
                     "upperArmFront": {"rot": 65}, "lowerArmFront": {"rot": 55}, "upperArmBack": {"rot": 50},
                     "lowerArmBack": {"rot": 60}})
    a.key(0.14, legs_on_ground(stagger, FRONT_STAND, BACK_STAND), EASE_IN)
    a.key(0.36, {"hip": {"x": -0.22, "y": -0.3, "rot": 32}, "torso": {"rot": 6}, "neck": {"rot": 18},
                 "upperArmFront": {"rot": 120}, "lowerArmFront": {"rot": 35}, "upperArmBack": {"rot": 100},
                 "lowerArmBack": {"rot": 40}, "thighFront": {"rot": 20}, "shinFront": {"rot": -42},
                 "footFront": {"rot": 10}, "thighBack": {"rot": 2}, "shinBack": {"rot": -30}, "footBack": {"rot": 20}},
          EASE_IN)
    a.key(0.56, {"hip": {"x": -0.38, "y": 0.36 - 1.32, "rot": 76}, "torso": {"rot": 4}, "neck": {"rot": 14},
                 "upperArmFront": {"rot": 150}, "lowerArmFront": {"rot": 25}, "upperArmBack": {"rot": 125},
                 "lowerArmBack": {"rot": 30}, "thighFront": {"rot": 38}, "shinFront": {"rot": -50},
                 "footFront": {"rot": 10}, "thighBack": {"rot": 10}, "shinBack": {"rot": -24}, "footBack": {"rot": 12}})
    a.key(0.66, merge(LYING, {"hip": {"rot": 93, "y": 0.235 - 1.32}, "neck": {"rot": 8},
                              "upperArmFront": {"rot": 100}, "lowerArmFront": {"rot": 30},
                              "upperArmBack": {"rot": 80}, "thighFront": {"rot": 42}, "shinFront": {"rot": -50}}),
          EASE_OUT)
    a.key(0.8, merge(LYING, {"hip": {"rot": 87, "y": 0.29 - 1.32}, "neck": {"rot": 26},
                             "upperArmFront": {"rot": 60}, "thighFront": {"rot": 36}}), EASE)
    a.key(1.1, LYING)
    a.attach("eyelid", 0.62, "eyelid")
    return a.to_json()

def lie_gethit_json():
    a = Anim(0.55)
    a.key(0, LYING, EASE_OUT)
    a.key(0.07, merge(LYING, {"hip": {"rot": 80, "y": 0.3 - 1.32}, "neck": {"rot": 6},
                              "upperArmFront": {"rot": 95}, "lowerArmFront": {"rot": 40},
                              "upperArmBack": {"rot": 60}, "thighFront": {"rot": 52}, "shinFront": {"rot": -40},
                              "thighBack": {"rot": 24}, "shinBack": {"rot": -22}}), EASE)
    a.key(0.22, merge(LYING, {"hip": {"rot": 91}, "neck": {"rot": 24}}), EASE)
    a.key(0.55, LYING)
    a.attach("eyelid", 0, "eyelid")
    flash(a, 0, 0.05, 0.3)
    return a.to_json()

# ---------------------------------------------------------------------------
HEADLESS_SLOTS = [s for s in rig.SLOTS if s[0] not in ("head", "pupil", "eyelid", "hair")]
HEADLESS_SLOTS.insert([s[0] for s in HEADLESS_SLOTS].index("torso"), ("stump", "torso", "neck_stump", None))

def feet_at(pose, front_world, back_world):
    """Turns the feet to the given world angles (the sole faces up past 90)."""
    out = merge(pose)
    for side, angle in (("Front", front_world), ("Back", back_world)):
        shin = (pose.get("hip", {}).get("rot", 0) + pose.get("thigh" + side, {}).get("rot", 0)
                + pose.get("shin" + side, {}).get("rot", 0))
        rel = angle - shin
        while rel > 180: rel -= 360
        while rel < -180: rel += 360
        out["foot" + side] = {"rot": rel}
    return out

def limp_arms(swing=0.0):
    return {"upperArmFront": {"rot": 4 + swing}, "lowerArmFront": {"rot": 14 + swing * 0.5}, "handFront": {"rot": 4},
            "upperArmBack": {"rot": 2 + swing}, "lowerArmBack": {"rot": 12 + swing * 0.5}, "handBack": {"rot": 4}}

def headless_json():
    a = Anim(2.0)
    a.key(0, legs_on_ground(merge({"hip": {"y": -0.02}, "torso": {"rot": -2}}, limp_arms()), FRONT_STAND, BACK_STAND), EASE)
    a.key(0.3, legs_on_ground(merge({"hip": {"x": -0.03, "y": -0.03}, "torso": {"rot": 7}}, limp_arms(-12)),
                              FRONT_STAND, BACK_STAND), EASE)
    a.key(0.6, legs_on_ground(merge({"hip": {"x": 0.03, "y": -0.06}, "torso": {"rot": -9}}, limp_arms(14)),
                              FRONT_STAND, BACK_STAND), EASE_IN)
    a.key(0.9, legs_on_ground(merge({"hip": {"x": 0.02, "y": -0.36}, "torso": {"rot": -14}}, limp_arms(6)),
                              FRONT_STAND, BACK_STAND), EASE_IN)
    kneel = feet_at({"hip": {"x": 0.1, "y": 0.665 - 1.32}, "torso": {"rot": -18},
                     "thighFront": {"rot": 8}, "shinFront": {"rot": -98}, "thighBack": {"rot": -2}, "shinBack": {"rot": -90}},
                    168, 172)
    a.key(1.12, merge(kneel, limp_arms(-4)), EASE)
    a.key(1.25, merge(kneel, {"torso": {"rot": -24}}, limp_arms(-8)), EASE_IN)
    a.key(1.55, {"hip": {"x": 0.3, "y": 0.45 - 1.32, "rot": -55}, "torso": {"rot": -12},
                 "thighFront": {"rot": 30}, "shinFront": {"rot": -90}, "footFront": {"rot": -95},
                 "thighBack": {"rot": 20}, "shinBack": {"rot": -84}, "footBack": {"rot": -95},
                 "upperArmFront": {"rot": 50}, "lowerArmFront": {"rot": 20}, "upperArmBack": {"rot": 40},
                 "lowerArmBack": {"rot": 20}}, EASE_IN)
    down = feet_at({"hip": {"x": 0.42, "y": 0.24 - 1.32, "rot": -90}, "torso": {"rot": 0},
                    "thighFront": {"rot": 6}, "shinFront": {"rot": -24}, "thighBack": {"rot": 2}, "shinBack": {"rot": -14},
                    "upperArmFront": {"rot": 12}, "lowerArmFront": {"rot": 8}, "handFront": {"rot": 0},
                    "upperArmBack": {"rot": 6}, "lowerArmBack": {"rot": 6}}, 150, 160)
    a.key(1.72, merge(down, {"hip": {"y": 0.22 - 1.32}}), EASE_OUT)
    a.key(1.84, merge(down, {"hip": {"y": 0.27 - 1.32, "rot": -87}, "thighFront": {"rot": 12}}), EASE)
    a.key(2.0, down)
    return a.to_json()

# ---------------------------------------------------------------------------
def skeleton_json(slots, animations):
    bones = []
    for name, parent, x, y, length in rig.BONES:
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = x
        if y:
            b["y"] = y
        if length:
            b["length"] = length
        bones.append(b)
    used = sorted({s[2] for s in slots if s[2]} | {"flashlight", "eyelid"} & set(rig.ATTACHMENTS))
    if not any(s[0] == "eyelid" for s in slots):
        used = [u for u in used if u != "eyelid"]
    atts = {n: rig.attachment_json(n) for n in used}
    slot_json = []
    for name, bone, att, col in slots:
        s = {"name": name, "bone": bone}
        if att:
            s["attachment"] = att
        if col:
            s["color"] = col
        slot_json.append(s)
    return {"bones": bones, "attachments": atts, "slots": slot_json, "animations": animations}

def main():
    os.makedirs(f"{ROOT}/sprites/player/parts", exist_ok=True)
    for n in parts.PARTS:
        with open(f"{ROOT}/sprites/player/parts/{n}.svg", "w") as f:
            f.write(parts.svg(n))
    anims = {"idle": idle_json(), "idle_light": idle_light_json(), "idle_pickup": idle_pickup_json(),
             "run_1": run_1_json(), "run_light": run_light_json(), "run_3": run_3_json(),
             "get_hit": get_hit_json(), "scare": scare_json(), "lie": lie_json(), "lie_gethit": lie_gethit_json()}
    os.makedirs(f"{ROOT}/skeletons", exist_ok=True)
    out = [f"{ROOT}/skeletons/player.json", f"{ROOT}/skeletons/player_headless.json"]
    for path, j in zip(out, [skeleton_json(rig.SLOTS, anims), skeleton_json(HEADLESS_SLOTS, {"animation": headless_json()})]):
        with open(path, "w") as f:
            json.dump(j, f)
    subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(ROOT)), "tools", "format_json.py")] + out, check=True)

if __name__ == "__main__":
    main()
