# The character's rig: bones, slots, attachments, and forward kinematics
# that match the engine's, for checks while authoring animations.
import math
import parts

# name, parent, x, y (skeleton units), length
BONES = [
    ("root", None, 0, 0, 0),
    ("hip", "root", 0, 1.32, 0.1),
    ("torso", "hip", 0, 0, 0.96),
    ("neck", "torso", 0.06, 0.96, 0.3),
    ("pupil", "neck", 0.142, 0.29, 0),
    ("upperArmBack", "torso", -0.06, 0.84, 0.40),
    ("lowerArmBack", "upperArmBack", 0, -0.40, 0.33),
    ("handBack", "lowerArmBack", 0, -0.33, 0.15),
    ("upperArmFront", "torso", -0.02, 0.84, 0.40),
    ("lowerArmFront", "upperArmFront", 0, -0.40, 0.33),
    ("handFront", "lowerArmFront", 0, -0.33, 0.15),
    ("thighBack", "hip", -0.05, -0.04, 0.54),
    ("shinBack", "thighBack", 0, -0.54, 0.54),
    ("footBack", "shinBack", 0, -0.54, 0.27),
    ("thighFront", "hip", 0.06, -0.04, 0.54),
    ("shinFront", "thighFront", 0, -0.54, 0.54),
    ("footFront", "shinFront", 0, -0.54, 0.27),
]
BONE = {b[0]: b for b in BONES}
L_THIGH, L_SHIN = 0.54, 0.54
ANKLE_TO_SOLE = 0.195
TOE = (0.27, -0.195)    # toe tip under the ankle, ankle space
HEEL = (-0.10, -0.195)

BACK_LEG = [0.62, 0.64, 0.70]
BACK_ARM = [0.76, 0.76, 0.79]

# slot, bone, attachment (None hides), colour; in draw order
SLOTS = [
    ("hood", "torso", "hood", None),
    ("handBack", "handBack", "hand", BACK_ARM),
    ("lowerArmBack", "lowerArmBack", "lower_arm", BACK_ARM),
    ("upperArmBack", "upperArmBack", "upper_arm", BACK_ARM),
    ("footBack", "footBack", "foot", BACK_LEG),
    ("shinBack", "shinBack", "lower_leg", BACK_LEG),
    ("thighBack", "thighBack", "upper_leg", BACK_LEG),
    ("footFront", "footFront", "foot", None),
    ("shinFront", "shinFront", "lower_leg", None),
    ("thighFront", "thighFront", "upper_leg", None),
    ("torso", "torso", "torso", None),
    ("head", "neck", "head", None),
    ("pupil", "pupil", "pupil", None),
    ("eyelid", "neck", None, None),
    ("hair", "neck", "hair", None),
    ("flashlight", "handFront", None, None),
    ("handFront", "handFront", "hand", None),
    ("lowerArmFront", "lowerArmFront", "lower_arm", None),
    ("upperArmFront", "upperArmFront", "upper_arm", None),
]

# attachment name -> (part, x, y) offset in bone space
ATTACHMENTS = {n: (n, 0, 0) for n in parts.PARTS}
ATTACHMENTS["eyelid"] = ("eyelid", 0.125, 0.29)
ATTACHMENTS["neck_stump"] = ("neck_stump", 0.06, 0.96)


def attachment_json(name):
    """A part whose joint lies outside its picture (hair, hood) is placed by
    its centre and an offset rather than by a pivot outside the picture."""
    part, x, y = ATTACHMENTS[name]
    pivot, size = parts.placement(part)
    if not (0 <= pivot[0] <= 1 and 0 <= pivot[1] <= 1):
        x += (0.5 - pivot[0]) * size[0]
        y += (0.5 - pivot[1]) * size[1]
        pivot = [0.5, 0.5]
    j = {"sprite": f"sprites/player/parts/{part}", "pivot": pivot, "size": [round(size[0], 4), round(size[1], 4)]}
    if x or y:
        j["x"], j["y"] = r(x), r(y)
    return j


def r(v, n=4):
    v = round(v, n)
    return 0 if v == 0 else v


# --- forward kinematics, the engine's maps -------------------------------
def mat(x, y, rot, sx=1, sy=1):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (c * sx, -s * sy, s * sx, c * sy, x, y)


def mul(m, n):
    a, b, c, d, x, y = m
    e, f, g, h, u, v = n
    return (a * e + b * g, a * f + b * h, c * e + d * g, c * f + d * h, a * u + b * v + x, c * u + d * v + y)


def apply(m, p):
    a, b, c, d, x, y = m
    return (a * p[0] + b * p[1] + x, c * p[0] + d * p[1] + y)


def world(pose):
    """pose: bone -> dict(rot, x, y, sx, sy) offsets as an animation gives them."""
    out = {}
    for name, parent, bx, by, _ in BONES:
        p = pose.get(name, {})
        m = mat(bx + p.get("x", 0), by + p.get("y", 0), p.get("rot", 0), p.get("sx", 1), p.get("sy", 1))
        out[name] = m if parent is None else mul(out[parent], m)
    return out


def angle_of(m):
    return math.degrees(math.atan2(m[2], m[0]))


# --- legs by inverse kinematics -------------------------------------------
def leg_ik(hip_world, hip_rot, ankle, foot_angle, side):
    """Rotations of thigh, shin and foot that put the ankle at `ankle` (skeleton
    space) with the sole at world angle foot_angle; knee bends forward."""
    hx, hy = apply(hip_world, (BONE["thigh" + side][2], BONE["thigh" + side][3]))
    vx, vy = ankle[0] - hx, ankle[1] - hy
    d = math.hypot(vx, vy)
    reach = L_THIGH + L_SHIN
    if d > reach - 1e-4:
        raise ValueError(f"ankle out of reach by {d - reach:.4f} ({side})")
    base = math.degrees(math.atan2(vx, -vy))   # from straight down toward +x
    alpha = math.degrees(math.acos((L_THIGH ** 2 + d * d - L_SHIN ** 2) / (2 * L_THIGH * d)))
    thigh_w = base + alpha
    kx = hx + L_THIGH * math.sin(math.radians(thigh_w))
    ky = hy - L_THIGH * math.cos(math.radians(thigh_w))
    shin_w = math.degrees(math.atan2(ankle[0] - kx, -(ankle[1] - ky)))
    return {"thigh" + side: {"rot": thigh_w - hip_rot}, "shin" + side: {"rot": shin_w - thigh_w},
            "foot" + side: {"rot": foot_angle - shin_w}}


def ankle_for_toe(toe, foot_angle):
    """Ankle position when the foot, at foot_angle, has its toe tip at `toe`."""
    c, s = math.cos(math.radians(foot_angle)), math.sin(math.radians(foot_angle))
    return (toe[0] - (c * TOE[0] - s * TOE[1]), toe[1] - (s * TOE[0] + c * TOE[1]))


def ankle_for_heel(heel, foot_angle):
    c, s = math.cos(math.radians(foot_angle)), math.sin(math.radians(foot_angle))
    return (heel[0] - (c * HEEL[0] - s * HEEL[1]), heel[1] - (s * HEEL[0] + c * HEEL[1]))
