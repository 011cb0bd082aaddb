"""Writes the monsters' part SVGs (content/sprites/monsters/<kind>/) and their
skeletons (content/skeletons/<kind>.json):

    python3 tools/art/monsters.py content            # every kind
    python3 tools/art/monsters.py content rush seek  # only these
    python3 tools/art/monsters.py --list              # kinds and their animations
    python3 tools/art/monsters.py --manifest > tools/art/MONSTERS.md
"""
import importlib, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "monsters"))

KINDS = ["rush", "figure", "seek", "screech", "halt", "eyes", "blackhand", "spider", "yogi", "toilet", "bendy"]


HEAD = """# Monster art: skeletons, animations and sounds

Written by `python3 tools/art/monsters.py content` (see tools/art/README.md);
this file by `python3 tools/art/monsters.py --manifest`. World units: the
character stands about 2.6 high. Every skeleton faces +x at scale 1 and its
root bone is its pivot. Durations are at speed 1; loops are marked where the
monster's states play them looping. The setup pose (what shows before any
animation is played, e.g. a spider waiting out its appear delay) is the first
frame of `idle` (Halt: `run`), not the bare rig."""


# What each kind's states play and listen for: animation -> events it must raise.
REQUIRED = {
    "rush": {"run": []},
    "figure": {"idle": [], "walk": ["step"], "run": ["step"], "attack": ["hit"] * 6},
    "seek": {"appear": [], "idle": [], "run": ["step"], "attack": []},
    "seek_bolt": {"bolt": []},
    "screech": {"idle": []},
    "halt": {"appear": [], "disappear": [], "run": []},
    "eyes": {"idle": []},
    "blackhand": {"idle": [], "attack": ["hit"], "animation": []},
    "spider": {"run": [], "attack": []},
    "yogi": {"idle": [], "run": ["step"], "attack": ["hit"] * 5},
    "toilet": {"appear": [], "idle": [], "run": [], "attack": ["hit"]},
    "bendy": {"idle": [], "run": ["step"], "attack": ["hit"]},
}


def check(kind):
    """Refuses a kind that lacks an animation or event its states rely on."""
    for anim, events in REQUIRED.get(kind.name, {}).items():
        a = kind.anims.get(anim)
        if a is None:
            raise SystemExit(f"{kind.name}: no animation '{anim}'")
        names = [e["name"] for e in a.events]
        for ev in set(events):
            if names.count(ev) < events.count(ev):
                raise SystemExit(f"{kind.name}: '{anim}' raises '{ev}' {names.count(ev)} times, needs {events.count(ev)}")


def available():
    here = os.path.join(os.path.dirname(__file__), "monsters")
    return [k for k in KINDS if os.path.exists(os.path.join(here, k + ".py"))]


def main(argv):
    if argv and argv[0] == "--list":
        for k in available():
            m = importlib.import_module(k)
            for kind in getattr(m, "ALL", [m.K]):
                print(kind.name)
                print(kind.summary())
        return
    if argv and argv[0] == "--manifest":
        print(HEAD)
        for k in available():
            m = importlib.import_module(k)
            print(f"\n## {k}\n")
            for kind in getattr(m, "ALL", [m.K]):
                print(f"Skeleton `content/skeletons/{kind.name}.json`, sprites `content/sprites/monsters/{kind.name}/`.")
                print(kind.summary())
            print()
            print(m.INFO)
        return
    root = argv[0] if argv else "content"
    kinds = argv[1:] or available()
    for k in kinds:
        m = importlib.import_module(k)
        for kind in getattr(m, "ALL", [m.K]):
            check(kind)
            kind.write(root)
            print("wrote", kind.name)


if __name__ == "__main__":
    main(sys.argv[1:])
