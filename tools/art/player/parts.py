# Body parts of the frightened character, each drawn in its own frame with
# the joint it hangs from at (0, 0), SVG y down, 100 px = 1 world unit.
OUT = "#120d0a"

def lin(id, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{id}" gradientUnits="userSpaceOnUse" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'

def stroke(w=3):
    return f'stroke="{OUT}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'

PARTS = {}

def part(name, bbox, defs, body):
    PARTS[name] = (bbox, defs, body)

# --- legs (jeans) ---------------------------------------------------------
JEANS = [(0, "#3d4a5c"), (0.6, "#47566b"), (1, "#2d3745")]
part("upper_leg", (-14, -16, 14, 66),
     lin("g", -11, 0, 11, 0, JEANS),
     f'<path d="M-11.5,-8 C-12,-16 12,-16 11.5,-8 C12,14 11,34 10,54 A10,10 0 0 1 -10,54 C-11,34 -12,14 -11.5,-8 Z" fill="url(#g)" {stroke()}/>'
     f'<path d="M3,6 C5,22 6,36 5,48" fill="none" stroke="#2b3440" stroke-width="1.5" stroke-linecap="round" opacity="0.8"/>')
part("lower_leg", (-14, -12, 14, 62),
     lin("g", -10, 0, 10, 0, JEANS),
     f'<path d="M-9.5,0 A9.5,9.5 0 0 1 9.5,0 C9.5,18 9,36 9.5,50 L10.5,58 L-10.5,58 L-9.5,50 C-9,36 -9.5,18 -9.5,0 Z" fill="url(#g)" {stroke()}/>'
     f'<path d="M-9,51 L9,51" fill="none" stroke="#2b3440" stroke-width="1.5" stroke-linecap="round"/>'
     f'<path d="M-2,18 L5,21" fill="none" stroke="#2b3440" stroke-width="1.5" stroke-linecap="round" opacity="0.8"/>')
# --- foot (sneaker), ankle at the joint ------------------------------------
part("foot", (-14, -6, 32, 23),
     lin("g", -10, 4, 28, 20, [(0, "#a3a096"), (1, "#7b786f")]),
     f'<path d="M-9,-2 L8,-2 L8.5,3 C17,5 26,11 29,16 L29,19.5 L-11,19.5 L-11,13 C-11,8 -10.5,3 -9,-2 Z" fill="url(#g)" {stroke()}/>'
     f'<line x1="-10" y1="17" x2="28" y2="17" stroke="#3a3734" stroke-width="3" stroke-linecap="round"/>'
     f'<polyline points="0,6 6,8 11,7" fill="none" stroke="#55534e" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>'
     f'<line x1="-8" y1="12" x2="8" y2="12" stroke="#63615b" stroke-width="1.2" stroke-linecap="round"/>')
# --- arms (hoodie sleeves) and hand -----------------------------------------
SLEEVE = [(0, "#5e5230"), (0.55, "#73653a"), (1, "#53492a")]
part("upper_arm", (-13, -13, 13, 54),
     lin("g", -9, 0, 9, 0, SLEEVE),
     f'<path d="M-9.5,0 A9.5,9.5 0 0 1 9.5,0 C9.5,14 9,28 8.5,40 A8.5,8.5 0 0 1 -8.5,40 C-9,28 -9.5,14 -9.5,0 Z" fill="url(#g)" {stroke()}/>'
     f'<path d="M-4,6 C-5,16 -5,26 -4,34" fill="none" stroke="#433a22" stroke-width="2" stroke-linecap="round" opacity="0.7"/>')
part("lower_arm", (-12, -11, 12, 42),
     lin("g", -8, 0, 8, 0, SLEEVE),
     f'<path d="M-8,0 A8,8 0 0 1 8,0 C8,12 7.5,22 7.5,30 L-7.5,30 C-7.5,22 -8,12 -8,0 Z" fill="url(#g)" {stroke()}/>'
     f'<path d="M-8,29 L8,29 L8,37 L-8,37 Z" fill="#4e4427" {stroke(2.5)}/>')
part("hand", (-11, -4, 13, 21),
     "",
     f'<path d="M-6,0 L6,0 C9,3 10,8 9.5,12 C9,17 5,19.5 0.5,19 C-4,18.5 -7,15 -7,10 C-7,6 -7,3 -6,0 Z" fill="#b08a70" {stroke(2.5)}/>'
     f'<path d="M6,6 C9.5,7 10,11 7.5,13" fill="none" stroke="#8a6752" stroke-width="1.4" stroke-linecap="round"/>'
     f'<path d="M-3,13 L2,14" fill="none" stroke="#8a6752" stroke-width="1.2" stroke-linecap="round"/>')
# --- flashlight in the fist, pointing along the hand (down its bone) -------
part("flashlight", (-12, -8, 12, 51),
     lin("g", -6, 0, 6, 0, [(0, "#2a2d31"), (0.45, "#5a6068"), (1, "#1f2226")]) +
     lin("h", -8, 0, 8, 0, [(0, "#30343a"), (0.45, "#7a828c"), (1, "#262a2f")]),
     '<g transform="scale(1.3)">'
     f'<path d="M-4.5,-3 L4.5,-3 L4.5,22 L-4.5,22 Z" fill="url(#g)" {stroke(2.2)}/>'
     f'<path d="M-4.5,22 L4.5,22 L7,28 L7,35 L-7,35 L-7,28 Z" fill="url(#h)" {stroke(2.2)}/>'
     f'<path d="M-6,35 L6,35 L6,37.5 L-6,37.5 Z" fill="#f4eab0" {stroke(2)}/>'
     f'<line x1="-2" y1="2" x2="-2" y2="19" stroke="#8a9098" stroke-width="1.2" stroke-linecap="round" opacity="0.8"/>'
     '</g>')
# --- torso (hoodie), from the hip up ----------------------------------------
# Shapes of the sketch, moved so that the hip (56, 156) is the origin.
part("torso", (-28, -101, 27, 5),
     lin("g", -26, -96, 24, -6, [(0, "#5e5230"), (0.5, "#6f6138"), (1, "#53492a")]),
     '<g transform="translate(-56,-156)">'
     f'<path d="M45,60 C32,70 29,100 33,120 C35,136 35,148 37,157 L75,157 C77,140 79,120 79,100 C79,80 73,64 63,59 Z" fill="url(#g)" {stroke()}/>'
     f'<path d="M37,150 L75,150 L75,157 L37,157 Z" fill="#4e4427" {stroke(2)}/>'
     f'<path d="M55,122 L76,122 L75,146 L57,146 Q53,134 55,122 Z" fill="#594e2d" stroke="#2c2716" stroke-width="2" stroke-linejoin="round"/>'
     '<polyline points="36,90 40,118" fill="none" stroke="#433a22" stroke-width="2" opacity="0.8" stroke-linecap="round"/>'
     '<polyline points="66,63 68,82" fill="none" stroke="#c8c0a8" stroke-width="2" opacity="0.8" stroke-linecap="round"/>'
     '<polyline points="70,62 73,79" fill="none" stroke="#c8c0a8" stroke-width="2" opacity="0.8" stroke-linecap="round"/>'
     '</g>')
# The hood bunched at the back of the neck.
part("hood", (-19, -114, 4, -82),
     "",
     '<g transform="translate(-56,-156)">'
     f'<path d="M42,72 C33,58 40,45 55,46 C53,54 51,62 51,72 Z" fill="#544928" {stroke()}/>'
     '<path d="M44,66 C41,59 43,52 49,50" fill="none" stroke="#3f3620" stroke-width="1.6" stroke-linecap="round"/>'
     '</g>')
# --- head (face, ear, eye white, brow, mouth, sweat), neck at the joint -----
part("head", (-19, -58, 28, 5),
     lin("g", -12, -45, 23, -10, [(0, "#96755f"), (0.6, "#b08a70"), (1, "#9e7c65")]),
     '<g transform="translate(-62,-60)">'
     f'<path d="M56,46 L68,48 L67,63 L57,63 Z" fill="#8a6752" {stroke(2)}/>'
     f'<path d="M47,33 C46,18 56,10 66,11 C76,12 81,20 80,28 L81,31 L86,38 C86,40 84,41 82,41 L82,44 L83,46 L81,48 C81,52 79,54 75,55 C70,57 64,57 59,53 C53,50 48,43 47,33 Z" fill="url(#g)" {stroke()}/>'
     f'<ellipse cx="58" cy="38" rx="3.6" ry="5.5" fill="#8a6752" {stroke(2)}/>'
     f'<ellipse cx="74.5" cy="31" rx="3.6" ry="4.2" fill="#ddd6c8" {stroke(1.6)}/>'
     f'<path d="M69,24.5 Q74,20.5 79.5,23.5" fill="none" stroke="{OUT}" stroke-width="2.2" stroke-linecap="round"/>'
     '<polyline points="70,36 73,37.5" fill="none" stroke="#8a6752" stroke-width="1.2" opacity="0.8" stroke-linecap="round"/>'
     f'<ellipse cx="80.3" cy="47" rx="1.8" ry="2.4" fill="#3a1e18" {stroke(1)}/>'
     '</g>')
part("hair", (-20, -59, 23, -20),
     lin("g", -17, -54, 18, -20, [(0, "#392c24"), (1, "#2b211b")]),
     '<g transform="translate(-62,-60)">'
     f'<path d="M45,36 C40,22 48,7 63,6 C74,5 83,12 82,20 C80,19 78,19 77,21 C77,24 75,26 72,24 C70,22 67,23 65,25 C62,27 60,31 60,36 C58,33 55,33 54,37 C53,42 50,44 47,43 Z" fill="url(#g)" {stroke(2.5)}/>'
     '<polyline points="52,14 58,12 64,13" fill="none" stroke="#513f34" stroke-width="1.5" opacity="0.6" stroke-linecap="round"/>'
     '<path d="M70,19 Q72,23 70,24.5 Q68,23 70,19 Z" fill="#c8d2d6" opacity="0.75"/>'
     '</g>')
part("pupil", (-3, -3, 3, 3), "",
     f'<circle cx="0" cy="0" r="1.6" fill="{OUT}"/>')
# Closed eye for blinks and for the knocked-down body: a lid over the eye white.
part("eyelid", (-5, -6, 5, 6), "",
     f'<ellipse cx="0" cy="0" rx="3.9" ry="4.5" fill="#a98468" {stroke(1.6)}/>'
     f'<path d="M-3,0.8 Q0,2.6 3,0.8" fill="none" stroke="{OUT}" stroke-width="1.4" stroke-linecap="round"/>')
# The head-off body's neck.
part("neck_stump", (-10, -9, 10, 6), "",
     f'<path d="M-7,2 L-6,-3 C-3,-6 3,-6 6,-3 L7,2 Z" fill="#8a6752" {stroke(2)}/>'
     f'<ellipse cx="0" cy="-3.5" rx="6" ry="2.6" fill="#5a1712" {stroke(1.5)}/>'
     '<ellipse cx="-1" cy="-4" rx="2.5" ry="1" fill="#8e2a20"/>')

def svg(name):
    (x0, y0, x1, y1), defs, body = PARTS[name]
    w, h = x1 - x0, y1 - y0
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + (f'<defs>{defs}</defs>' if defs else '')
            + f'<g transform="translate({-x0},{-y0})">{body}</g></svg>\n')

def placement(name):
    """Pivot (0..1, y up) and size in world units of a part whose joint is at (0,0)."""
    (x0, y0, x1, y1), _, _ = PARTS[name]
    w, h = x1 - x0, y1 - y0
    return [round(-x0 / w, 5), round(1 + y0 / h, 5)], [w / 100, h / 100]
