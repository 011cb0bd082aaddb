# Samples an animation as the engine would (linear keys) and reports how far
# feet in contact with the floor slide, given the ground speed.
import json, math, sys
sys.path.insert(0, __import__("os").path.dirname(__file__))
import rig

def sample(keys, t, field, neutral):
    if not keys:
        return neutral
    if t <= keys[0]["time"]:
        return keys[0].get(field, neutral)
    for a, b in zip(keys, keys[1:]):
        if a["time"] <= t < b["time"]:
            f = (t - a["time"]) / (b["time"] - a["time"])
            if a.get("curve") == "stepped":
                f = 0
            va, vb = a.get(field, neutral), b.get(field, neutral)
            return va + (vb - va) * f
    return keys[-1].get(field, neutral)

def pose_at(anim, t):
    pose = {}
    for bone, tl in anim["bones"].items():
        p = {}
        if "rotate" in tl: p["rot"] = sample(tl["rotate"], t, "angle", 0)
        if "translate" in tl:
            p["x"] = sample(tl["translate"], t, "x", 0); p["y"] = sample(tl["translate"], t, "y", 0)
        if "scale" in tl:
            p["sx"] = sample(tl["scale"], t, "x", 1); p["sy"] = sample(tl["scale"], t, "y", 1)
        pose[bone] = p
    return pose

def main(path, name, speed):
    anim = json.load(open(path))["animations"][name]
    T = anim["duration"]
    n = 240
    for side in ("Front", "Back"):
        contact = []
        for i in range(2 * n):
            t = (i / n) * T
            w = rig.world(pose_at(anim, t % T))["foot" + side]
            pts = [rig.apply(w, p) for p in (rig.TOE, rig.HEEL)]
            low = min(pts, key=lambda p: p[1])
            contact.append((t, low[0] + speed * t, low[1], pts))
        # runs of contact (lowest point under 1 cm)
        runs, cur = [], []
        for c in contact:
            if c[2] < 0.012:
                cur.append(c)
            elif cur:
                runs.append(cur); cur = []
        for run in runs:
            if len(run) < 4: continue
            # the heel and toe each, while they touch
            for k, label in ((0, "toe"), (1, "heel")):
                xs = [c[3][k][0] + speed * c[0] for c in run if c[3][k][1] < 0.012]
                if len(xs) > 3:
                    print(f"{side:5} {label:4} t {run[0][0]:.3f}-{run[-1][0]:.3f} slide {max(xs) - min(xs):.4f}")
        print(side, "lowest", min(c[2] for c in contact))

main(sys.argv[1], sys.argv[2], float(sys.argv[3]))
