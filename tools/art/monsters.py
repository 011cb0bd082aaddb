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
monster's states play them looping."""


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
            kind.write(root)
            print("wrote", kind.name)


if __name__ == "__main__":
    main(sys.argv[1:])
