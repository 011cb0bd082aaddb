"""The light switch on the wall: a brass rose with a dolly lever, up (on) and
down (off). The lamp it works is switched by the character walking past."""
import sys
from lib import SVG, shade

OUT = "#120d0a"
BRASS, BRASS_L, BRASS_D = "#86693a", "#b89a5c", "#4a3819"
W, H = 30, 40

def switch(on):
    svg = SVG(W, H)
    # the shadow it casts on the wall, and a patch of grime from old fingers
    svg.rect(4, 5, 24, 33, fill="#000000", op=0.35, rx=5)
    svg.ellipse(15, 20, 9, 11, fill="#000000", op=0.18)
    plate = svg.lin(2, 2, 26, 36, [(0, BRASS_L), (0.5, BRASS), (1, BRASS_D)])
    svg.rect(2, 2, 24, 34, fill=plate, stroke=OUT, sw=1.5, rx=5)
    svg.rect(5, 5, 18, 28, stroke=shade(BRASS, 0.6), sw=1, rx=3, op=0.8)
    # screws, top and bottom
    for y in (7, 31):
        svg.circle(14, y, 1.8, fill=shade(BRASS, 0.8), stroke=OUT, sw=0.6)
        svg.line((12.8, y), (15.2, y), OUT, 0.6)
    # the round boss and its lever
    svg.circle(14, 19, 5.5, fill=svg.rad(13, 17, 6, [(0, BRASS_L), (1, BRASS_D)]), stroke=OUT, sw=1)
    tip = 12 if on else 26
    svg.line((14, 19), (14, tip), OUT, 4.2)
    svg.line((14, 19), (14, tip), "#d8c7a0" if on else "#8c7a55", 2.6)
    svg.circle(14, tip, 2.2, fill="#e4d6b4" if on else "#7c6a48", stroke=OUT, sw=0.8)
    return svg

if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "content/sprites/furniture"
    switch(True).save(f"{out}/switch_on.svg")
    switch(False).save(f"{out}/switch_off.svg")
    print(f"furniture/switch_on|off: size [{W}, {H}], pivot [0.5, 0.5]")
