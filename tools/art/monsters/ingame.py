"""Shows monster skeletons through the game's own renderer and lighting: a
copy of the content folder gets the skeletons placed in the first room,
and the game writes a screenshot of it. The real content is not touched.

    python3 tools/art/monsters/ingame.py build/release/rooms content /tmp/shot.png \\
        rush:run figure:idle:1.2 seek:run ... [--frames 40] [--y -4] [--spread 3]

Each item is kind:animation[:time] (the time as a seconds offset into it, by
starting the clip that much earlier is not possible, so the frame count
decides the moment)."""
import argparse, json, os, shutil, subprocess, tempfile


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("game")
    ap.add_argument("content")
    ap.add_argument("out")
    ap.add_argument("items", nargs="+")
    ap.add_argument("--frames", type=int, default=40)
    ap.add_argument("--y", type=float, default=-3.9)
    ap.add_argument("--x0", type=float, default=-6.5)
    ap.add_argument("--spread", type=float, default=3.2)
    ap.add_argument("--size", default="1600x740")
    a = ap.parse_args()
    tmp = tempfile.mkdtemp(prefix="monsters_")
    content = os.path.join(tmp, "content")
    shutil.copytree(a.content, content)
    room_path = os.path.join(content, "prefabs", "rooms", "start.json")
    room = json.load(open(room_path))
    for i, item in enumerate(a.items):
        kind, anim = (item.split(":") + ["idle"])[:2]
        room["children"].append({
            "name": f"Preview{i}", "position": [a.x0 + i * a.spread, a.y],
            "components": [{"type": "SkeletonAnimation", "skeletonData": f"skeletons/{kind}", "initialAnimation": anim,
                            "sortingLayer": "Player"}]})
    json.dump(room, open(room_path, "w"))
    r = subprocess.run([a.game, "--content", content, "--screenshot", a.out, "--frames", str(a.frames), "--seed", "1",
                        "--size", a.size, "--data-dir", os.path.join(tmp, "data")], capture_output=True, text=True)
    print(r.stdout[-2000:], r.stderr[-2000:])
    shutil.rmtree(tmp)
    print(a.out if r.returncode == 0 else f"failed: {r.returncode}")


if __name__ == "__main__":
    main()
