"""Room backgrounds: 2000x1200 px covering x in [-10,10], y in [-6.6,5.4]."""
import math, random, sys
from lib import *

W, H = 2000, 1200
BX0, BX1 = X(-BACK_X), X(BACK_X)          # back wall px
BY0, BY1 = Y(WALL_TOP), Y(FLOOR_BACK)
S_FAR = 2.45                                # side walls drawn past the canvas edge
D_FAR = depth_of_s(S_FAR)
OUT = "#140f0d"                              # outline tone

# ---------------------------------------------------------------- motifs
def motif_fleur(svg, cx, cy, col, op):
    d = (f"M{fmt(cx)},{fmt(cy-26)} Q{fmt(cx+9)},{fmt(cy-12)} {fmt(cx+3)},{fmt(cy-2)} "
         f"Q{fmt(cx+18)},{fmt(cy-14)} {fmt(cx+20)},{fmt(cy+2)} Q{fmt(cx+12)},{fmt(cy+4)} {fmt(cx+4)},{fmt(cy+6)} "
         f"L{fmt(cx+6)},{fmt(cy+18)} L{fmt(cx-6)},{fmt(cy+18)} L{fmt(cx-4)},{fmt(cy+6)} "
         f"Q{fmt(cx-12)},{fmt(cy+4)} {fmt(cx-20)},{fmt(cy+2)} Q{fmt(cx-18)},{fmt(cy-14)} {fmt(cx-3)},{fmt(cy-2)} "
         f"Q{fmt(cx-9)},{fmt(cy-12)} {fmt(cx)},{fmt(cy-26)} Z")
    svg.path(d, fill=col, op=op)
    svg.rect(cx - 9, cy + 7, 18, 4, fill=col, op=op)

def motif_damask(svg, cx, cy, col, op):
    d = (f"M{fmt(cx)},{fmt(cy-40)} C{fmt(cx+14)},{fmt(cy-26)} {fmt(cx+30)},{fmt(cy-14)} {fmt(cx+26)},{fmt(cy)} "
         f"C{fmt(cx+30)},{fmt(cy+14)} {fmt(cx+14)},{fmt(cy+26)} {fmt(cx)},{fmt(cy+40)} "
         f"C{fmt(cx-14)},{fmt(cy+26)} {fmt(cx-30)},{fmt(cy+14)} {fmt(cx-26)},{fmt(cy)} "
         f"C{fmt(cx-30)},{fmt(cy-14)} {fmt(cx-14)},{fmt(cy-26)} {fmt(cx)},{fmt(cy-40)} Z")
    svg.path(d, fill=col, op=op)
    svg.ellipse(cx, cy, 9, 15, fill=shade(col, 0.6), op=op)
    svg.circle(cx, cy - 50, 4, fill=col, op=op)
    svg.circle(cx, cy + 50, 4, fill=col, op=op)

def motif_dot(svg, cx, cy, col, op):
    svg.circle(cx, cy, 5, fill=col, op=op)
    svg.circle(cx, cy - 13, 2.5, fill=col, op=op)
    svg.circle(cx, cy + 13, 2.5, fill=col, op=op)

def motif_bud(svg, cx, cy, col, op):
    svg.ellipse(cx, cy, 6, 10, fill=col, op=op)
    svg.ellipse(cx - 8, cy + 9, 6, 3, fill=col, op=op)
    svg.ellipse(cx + 8, cy + 9, 6, 3, fill=col, op=op)

MOTIFS = {"fleur": motif_fleur, "damask": motif_damask, "dot": motif_dot, "bud": motif_bud}

# ---------------------------------------------------------------- helpers
def side_quad(d0, d1, h0, h1, right):
    return [sideD(d0, h0, right), sideD(d0, h1, right), sideD(d1, h1, right), sideD(d1, h0, right)]

def hband(svg, h0, h1, fill, stroke=None, sw=2, both=True, back=True, op=None):
    """A horizontal band at the given heights running round the back wall and both side walls."""
    if back:
        svg.rect(BX0, Y(FLOOR_BACK + h1), BX1 - BX0, (h1 - h0) * PPU, fill=fill, stroke=stroke, sw=sw, op=op)
    for r in (False, True):
        svg.poly(side_quad(0, D_FAR, h0, h1, r), fill=fill, stroke=stroke, sw=sw, op=op)

def wall_line(svg, h, col, sw=2, op=None):
    svg.line(P(-BACK_X, FLOOR_BACK + h), P(BACK_X, FLOOR_BACK + h), col, sw, op=op)
    for r in (False, True):
        svg.line(sideD(0, h, r), sideD(D_FAR, h, r), col, sw * 1.3, op=op)

def bevel_rect(svg, x, y, w, h, base, k_light=1.18, k_dark=0.55, sw=2.5, grad=True):
    """A raised panel: fill, light top/left edge, dark bottom/right edge."""
    fill = svg.lin(x, y, x + w * 0.3, y + h, [(0, shade(base, 1.08)), (1, shade(base, 0.85))]) if grad else base
    svg.rect(x, y, w, h, fill=fill, stroke=shade(base, 0.45), sw=sw)
    svg.pline([(x + 3, y + h - 3), (x + 3, y + 3), (x + w - 3, y + 3)], shade(base, k_light), 2.5, op=0.7)
    svg.pline([(x + w - 3, y + 4), (x + w - 3, y + h - 3), (x + 4, y + h - 3)], shade(base, k_dark), 2.5, op=0.8)

def side_panel(svg, d0, d1, h0, h1, right, base):
    q = side_quad(d0, d1, h0, h1, right)
    svg.poly(q, fill=base, stroke=shade(base, 0.45), sw=2.5)
    # light on the edge facing the room centre (the back edge), dark on the top edge underside
    svg.line(q[0], q[1], shade(base, 1.15), 2.5, op=0.6)
    svg.line(q[1], q[2], shade(base, 1.12), 2, op=0.5)
    svg.line(q[3], q[0], shade(base, 0.5), 2.5, op=0.7)

# ---------------------------------------------------------------- painters
def paint_ceiling(svg, cfg, rng):
    c = cfg["ceiling"]
    g = svg.lin(0, 0, 0, BY0, [(0, shade(c, 0.7)), (1, c)])
    svg.rect(0, 0, W, BY0 + 2, fill=g)
    # ceiling boards parallel to the back wall, narrowing with depth
    ymax = 5.9
    d = 0.0
    k = 0
    while True:
        s = s_of_depth(d)
        y = side(s, WALL_H)[1]
        if y > ymax: break
        x = side(s, WALL_H)[0]
        if k > 0:
            svg.line(P(-x, y), P(x, y), shade(c, 0.6), 2 + s, op=0.8)
        d += cfg.get("ceil_board", 0.32)
        k += 1
def paint_cornice(svg, cfg):
    hband(svg, WALL_H - 0.16, WALL_H, shade(cfg["cornice"], 0.9), stroke=OUT, sw=2.5)
    hband(svg, WALL_H - 0.26, WALL_H - 0.16, cfg["cornice"], stroke=OUT, sw=2)
    wall_line(svg, WALL_H - 0.2, shade(cfg["cornice"], 1.2), 1.5, op=0.6)

def paint_wallpaper_back(svg, cfg, rng, h_lo, h_hi):
    y0, y1 = Y(FLOOR_BACK + h_hi), Y(FLOOR_BACK + h_lo)
    base = cfg["paper"]
    g = svg.lin(0, y0, 0, y1, [(0, shade(base, 0.78)), (0.5, base), (1, shade(base, 0.92))])
    svg.rect(BX0, y0, BX1 - BX0, y1 - y0, fill=g)
    style = cfg["paper_style"]
    mcol, mop = cfg["motif_col"], cfg.get("motif_op", 0.55)
    if style in ("stripes", "stripes_dot"):
        sw_ = cfg.get("stripe_w", 44)
        x = BX0
        i = 0
        while x < BX1 - 1:
            w = min(sw_, BX1 - x)
            if i % 2 == 0:
                svg.rect(x, y0, w, y1 - y0, fill=cfg["stripe_col"], op=0.75)
            else:
                svg.rect(x + w / 2 - 1.5, y0, 3, y1 - y0, fill=mcol, op=mop * 0.6)
            x += sw_
            i += 1
        if style == "stripes_dot":
            fn = MOTIFS[cfg.get("motif", "dot")]
            sp = cfg.get("motif_dy", 70)
            x = BX0 + sw_ * 1.5
            j = 0
            while x < BX1 - 20:
                yy = y0 + 40 + (sp / 2 if j % 2 else 0)
                while yy < y1 - 30:
                    fn(svg, x, yy, mcol, mop)
                    yy += sp
                x += sw_ * 2
                j += 1
    elif style == "trellis":
        step = cfg.get("trellis", 70)
        lc = mcol
        # diagonal lines clipped to the rectangle by hand
        w, h = BX1 - BX0, y1 - y0
        c = -h
        while c < w:
            for sgn in (1, -1):
                # line x = c + t, y = t (sgn=1) or mirrored
                ts, te = max(0, -c), min(h, w - c)
                if te > ts:
                    if sgn == 1:
                        a, b = (BX0 + c + ts, y0 + ts), (BX0 + c + te, y0 + te)
                    else:
                        a, b = (BX1 - c - ts, y0 + ts), (BX1 - c - te, y0 + te)
                    svg.line(a, b, lc, 3, op=mop)
            c += step
        # small rosettes at the crossings
        fn = MOTIFS[cfg.get("motif", "dot")]
        yy = y0 + step / 2
        r = 0
        while yy < y1 - 10:
            xx = BX0 + (step / 2 if r % 2 else 0)
            while xx <= BX1:
                if BX0 + 12 < xx < BX1 - 12:
                    svg.circle(xx, yy, 6, fill=lc, op=mop)
                xx += step
            yy += step / 2
            r += 1
    else:  # lattice of motifs
        fn = MOTIFS[style]
        dx, dy = cfg.get("motif_dx", 90), cfg.get("motif_dy", 110)
        yy = y0 + dy * 0.55
        r = 0
        while yy < y1 - dy * 0.35:
            xx = BX0 + (dx / 2 if r % 2 else dx)
            while xx < BX1 - dx * 0.4:
                fn(svg, xx, yy, mcol, mop)
                xx += dx
            yy += dy / 2 if style != "fleur" else dy / 2
            r += 1
    # seams of the paper rolls
    sx = BX0 + cfg.get("seam", 170)
    while sx < BX1 - 20:
        svg.line((sx, y0), (sx, y1), shade(base, 0.6), 1.5, op=0.5)
        sx += cfg.get("seam", 170) * 1.0

def paint_wallpaper_side(svg, cfg, rng, h_lo, h_hi, right):
    base = shade(cfg["paper"], cfg.get("side_k", 0.74))
    q = side_quad(0, D_FAR, h_lo, h_hi, right)
    xa, xb = q[0][0], q[2][0]
    g = svg.lin(xa, 0, xb, 0, [(0, base), (0.45, shade(base, 0.88)), (1, shade(base, 0.62))])
    svg.poly(q, fill=g)
    style = cfg["paper_style"]
    mcol, mop = cfg["motif_col"], cfg.get("motif_op", 0.55) * 0.6
    if style in ("stripes", "stripes_dot"):
        step = cfg.get("stripe_w", 44) / 100.0 * 2
        d = 0
        while d < D_FAR:
            svg.poly(side_quad(d, d + step / 2, h_lo, h_hi, right), fill=shade(cfg["stripe_col"], cfg.get("side_k", 0.74)), op=0.75)
            d += step
    elif style == "trellis":
        step = cfg.get("trellis", 70) / 100.0
        hh = h_hi - h_lo
        c = -hh
        while c < D_FAR:
            for sgn in (1, -1):
                ts, te = max(0, -c), min(hh, D_FAR - c)
                if te > ts:
                    if sgn == 1:
                        a, b = sideD(c + ts, h_hi - ts, right), sideD(c + te, h_hi - te, right)
                    else:
                        a, b = sideD(c + ts, h_lo + ts, right), sideD(c + te, h_lo + te, right)
                    svg.line(a, b, shade(mcol, 0.85), 3, op=mop)
            c += step
    else:
        fn = MOTIFS[style]
        dx, dy = cfg.get("motif_dx", 90) / 100.0, cfg.get("motif_dy", 110) / 100.0
        hh = h_lo + dy * 0.55
        r = 0
        while hh < h_hi - dy * 0.35:
            d = dx / 2 if r % 2 else dx
            while d < D_FAR:
                svg.open_g(side_affine(d, hh, right))
                fn(svg, 0, 0, shade(mcol, 0.85), mop)
                svg.close_g()
                d += dx
            hh += dy / 2
            r += 1
    d = cfg.get("seam", 170) / 100.0
    while d < D_FAR:
        svg.line(sideD(d, h_lo, right), sideD(d, h_hi, right), shade(base, 0.55), 2, op=0.5)
        d += cfg.get("seam", 170) / 100.0

def paint_wainscot(svg, cfg, rng, hw):
    wood = cfg["wainscot"]
    # back wall
    y0, y1 = Y(FLOOR_BACK + hw), Y(FLOOR_BACK)
    svg.rect(BX0, y0, BX1 - BX0, y1 - y0, fill=svg.lin(0, y0, 0, y1, [(0, shade(wood, 0.9)), (1, shade(wood, 0.7))]))
    n = cfg.get("wain_panels", 9)
    pw = (BX1 - BX0) / n
    for i in range(n):
        bevel_rect(svg, BX0 + i * pw + 14, y0 + 22, pw - 28, (y1 - y0) - 22 - 40, shade(wood, 1.02))
    # side walls
    for r in (False, True):
        svg.poly(side_quad(0, D_FAR, 0, hw, r), fill=shade(wood, 0.72), stroke=OUT, sw=2)
        d = 0.12
        step = cfg.get("wain_side_step", 0.62)
        while d < D_FAR:
            side_panel(svg, d, d + step - 0.16, 0.4, hw - 0.22, r, shade(wood, 0.76))
            d += step
    # chair rail on top
    hband(svg, hw, hw + 0.1, shade(wood, 1.1), stroke=OUT, sw=2.5)
    wall_line(svg, hw + 0.1, shade(wood, 1.4), 2, op=0.5)

def paint_skirting(svg, cfg, h=0.24):
    wood = cfg.get("skirting", cfg.get("wainscot", "#3a2a20"))
    hband(svg, 0, h, shade(wood, 0.85), stroke=OUT, sw=2.5)
    wall_line(svg, h - 0.05, shade(wood, 1.2), 2, op=0.5)

def paint_panelling(svg, cfg, rng, h_top):
    """Full-height study panelling up to h_top."""
    wood = cfg["panel_wood"]
    y0, y1 = Y(FLOOR_BACK + h_top), Y(FLOOR_BACK)
    svg.rect(BX0, y0, BX1 - BX0, y1 - y0, fill=svg.lin(0, y0, 0, y1, [(0, shade(wood, 0.85)), (0.6, wood), (1, shade(wood, 0.75))]))
    n = cfg.get("panel_cols", 8)
    pw = (BX1 - BX0) / n
    pil = cfg.get("pilasters", False)
    split = cfg.get("panel_split", 0.62)     # where the upper and lower panels meet
    for i in range(n):
        x = BX0 + i * pw
        inset = 30 if pil else 18
        ph = (y1 - y0)
        upper_h = ph * split
        bevel_rect(svg, x + inset, y0 + 26, pw - 2 * inset, upper_h - 40, shade(wood, 1.05))
        # inner fielded panel
        bevel_rect(svg, x + inset + 18, y0 + 26 + 18, pw - 2 * inset - 36, upper_h - 76, shade(wood, 1.12), grad=True)
        bevel_rect(svg, x + inset, y0 + upper_h + 10, pw - 2 * inset, ph - upper_h - 56, shade(wood, 1.0))
        if pil and i > 0:
            px = x - 14
            svg.rect(px, y0 + 4, 28, ph - 30, fill=svg.lin(px, 0, px + 28, 0, [(0, shade(wood, 1.2)), (0.5, shade(wood, 0.95)), (1, shade(wood, 0.6))]), stroke=OUT, sw=2)
            for fx in (px + 8, px + 14, px + 20):
                svg.line((fx, y0 + 24), (fx, y0 + ph - 50), shade(wood, 0.55), 2, op=0.8)
            svg.rect(px - 5, y0 + 2, 38, 14, fill=shade(wood, 1.1), stroke=OUT, sw=2)
    # rail between panelling and frieze
    for r in (False, True):
        svg.poly(side_quad(0, D_FAR, 0, h_top, r), fill=shade(wood, 0.7), stroke=OUT, sw=2)
        d = 0.1
        step = cfg.get("panel_side_step", 0.7)
        while d < D_FAR:
            side_panel(svg, d, d + step - 0.18, 0.35, h_top * split - 0.1, r, shade(wood, 0.74))
            side_panel(svg, d, d + step - 0.18, h_top * split + 0.05, h_top - 0.2, r, shade(wood, 0.74))
            d += step
    hband(svg, h_top, h_top + 0.14, shade(wood, 1.1), stroke=OUT, sw=2.5)
    wall_line(svg, h_top + 0.14, shade(wood, 1.5), 2, op=0.45)

def paint_frame(svg, cx, cy, w, h, kind, cfg, rng, angle=0.0, gold="#6b5536"):
    x, y = cx - w / 2, cy - h / 2
    if angle:
        svg.open_g(f"rotate({angle:.2f} {fmt(cx)} {fmt(y - 40)})")
    # wire and nail
    svg.pline([(x + w * 0.2, y + 8), (cx, y - 40), (x + w * 0.8, y + 8)], "#1e1a16", 2, op=0.8)
    svg.circle(cx, y - 40, 4, fill="#2a2520", stroke=OUT, sw=1.5)
    # drop shadow
    svg.rect(x + 8, y + 10, w, h, fill="#000000", op=0.28, rx=4)
    fw = max(16, min(w, h) * 0.11)
    svg.rect(x, y, w, h, fill=svg.lin(x, y, x + w, y + h, [(0, shade(gold, 1.15)), (0.5, gold), (1, shade(gold, 0.55))]), stroke=OUT, sw=3)
    svg.rect(x + fw * 0.35, y + fw * 0.35, w - fw * 0.7, h - fw * 0.7, stroke=shade(gold, 1.3), sw=2, op=0.5)
    ix, iy, iw, ih = x + fw, y + fw, w - 2 * fw, h - 2 * fw
    svg.rect(ix - 3, iy - 3, iw + 6, ih + 6, fill=shade(gold, 0.4))
    canvas = cfg.get("canvas", "#2b2a24")
    if kind == "empty":
        svg.rect(ix, iy, iw, ih, fill=shade(cfg["paper"], 0.55), stroke=OUT, sw=2)
    else:
        svg.rect(ix, iy, iw, ih, fill=svg.rad(ix + iw * 0.45, iy + ih * 0.4, max(iw, ih) * 0.8, [(0, shade(canvas, 1.35)), (1, shade(canvas, 0.55))]), stroke=OUT, sw=2)
    if kind == "portrait":
        hx, hy = ix + iw / 2, iy + ih * 0.38
        body = shade(canvas, 0.5)
        svg.path(f"M{fmt(ix + iw*0.12)},{fmt(iy+ih)} Q{fmt(ix+iw*0.18)},{fmt(iy+ih*0.62)} {fmt(hx)},{fmt(iy+ih*0.6)} Q{fmt(ix+iw*0.82)},{fmt(iy+ih*0.62)} {fmt(ix+iw*0.88)},{fmt(iy+ih)} Z", fill=body)
        svg.ellipse(hx, hy, iw * 0.17, ih * 0.16, fill=shade(canvas, 0.75))
        svg.ellipse(hx, hy - ih * 0.07, iw * 0.2, ih * 0.12, fill=body)  # hair
        # eyes: two faint pale dots, slightly unsettling
        svg.circle(hx - iw * 0.06, hy + ih * 0.01, max(2, iw * 0.018), fill="#9c9478", op=0.55)
        svg.circle(hx + iw * 0.06, hy + ih * 0.01, max(2, iw * 0.018), fill="#9c9478", op=0.55)
    elif kind == "landscape":
        svg.circle(ix + iw * 0.72, iy + ih * 0.3, min(iw, ih) * 0.1, fill="#8f8a6e", op=0.5)
        svg.path(f"M{fmt(ix)},{fmt(iy+ih*0.7)} Q{fmt(ix+iw*0.3)},{fmt(iy+ih*0.45)} {fmt(ix+iw*0.55)},{fmt(iy+ih*0.66)} T{fmt(ix+iw)},{fmt(iy+ih*0.58)} L{fmt(ix+iw)},{fmt(iy+ih)} L{fmt(ix)},{fmt(iy+ih)} Z", fill=shade(canvas, 0.55))
        # a lone dead tree
        tx = ix + iw * 0.3
        svg.pline([(tx, iy + ih * 0.62), (tx, iy + ih * 0.35), (tx - iw * 0.06, iy + ih * 0.25)], shade(canvas, 0.4), 3)
        svg.line((tx, iy + ih * 0.42), (tx + iw * 0.07, iy + ih * 0.3), shade(canvas, 0.4), 2.5)
    elif kind == "house":
        svg.rect(ix, iy + ih * 0.72, iw, ih * 0.28, fill=shade(canvas, 0.5))
        hx = ix + iw * 0.5
        svg.poly([(hx - iw * 0.28, iy + ih * 0.75), (hx - iw * 0.28, iy + ih * 0.45), (hx, iy + ih * 0.25), (hx + iw * 0.28, iy + ih * 0.45), (hx + iw * 0.28, iy + ih * 0.75)], fill=shade(canvas, 0.42))
        svg.rect(hx - iw * 0.04, iy + ih * 0.5, iw * 0.08, ih * 0.09, fill="#9a8450", op=0.6)
    if angle:
        svg.close_g()

def paint_ghost_frame(svg, cx, cy, w, h, cfg):
    """Paler paper where a picture used to hang."""
    svg.rect(cx - w / 2, cy - h / 2, w, h, fill=shade(cfg["paper"], 1.12), op=0.55)
    svg.rect(cx - w / 2, cy - h / 2, w, h, stroke=shade(cfg["paper"], 0.7), sw=2, op=0.4)
    svg.circle(cx, cy - h / 2 - 30, 3.5, fill="#25201b")

def paint_stain(svg, cx, cy, rx, ry, rng, col="#1f1a12", drip=True, op=0.32):
    for k in range(3):
        f = 1 - k * 0.28
        svg.path(blob_path(cx, cy, rx * f, ry * f, rng, 11, 0.3), fill=col, op=op * (0.7 + k * 0.25))
    svg.path(blob_path(cx, cy, rx * 1.05, ry * 1.05, rng, 11, 0.25), stroke=shade(col, 0.7), sw=2.5, op=op * 0.9)
    if drip:
        for i in range(rng.randint(2, 4)):
            x = cx + rng.uniform(-rx * 0.6, rx * 0.6)
            ln = rng.uniform(ry * 1.0, ry * 3.2)
            w = rng.uniform(5, 11)
            g = svg.lin(0, cy, 0, cy + ln, [(0, col, op * 1.2), (1, col, 0)])
            svg.rect(x - w / 2, cy, w, ln, fill=g, rx=w / 2)

def paint_crack(svg, x, y, length, rng, ang=90, col="#120e0b", light=None):
    pts_ = [(x, y)]
    a = math.radians(ang)
    seg = length / 9
    for i in range(9):
        a += rng.uniform(-0.6, 0.6)
        x += math.cos(a) * seg
        y += math.sin(a) * seg
        pts_.append((x, y))
    if light:
        svg.pline([(p[0] + 2, p[1] + 1) for p in pts_], light, 2, op=0.35)
    svg.pline(pts_, col, 3.2, op=0.9)
    # a couple of branches
    for j in (3, 6):
        bx, by = pts_[j]
        b = [(bx, by)]
        ba = a + rng.choice((-1, 1)) * rng.uniform(0.5, 1.1)
        for i in range(3):
            bx += math.cos(ba) * seg * 0.7
            by += math.sin(ba) * seg * 0.7
            ba += rng.uniform(-0.5, 0.5)
            b.append((bx, by))
        svg.pline(b, col, 2, op=0.8)

def paint_peel(svg, x, y, w, h, cfg, rng=None):
    """A torn patch of wallpaper: bare plaster behind, a curled roll at the top edge, a strip hanging loose."""
    rng = rng or random.Random(int(x * 7 + y))
    plaster = shade("#645643", 0.9)
    pts_ = [(x, y), (x + w, y)]
    # ragged torn edge: round a lopsided U with small zigzags
    n = 22
    for i in range(1, n):
        t = i / n
        ang = math.pi * t
        rx_, ry_ = w / 2, h * (0.75 + 0.25 * math.sin(ang * 1.5))
        cx_, cy_ = x + w / 2 + w * 0.5 * math.cos(ang), y + ry_ * math.sin(ang)
        z = (3 if i % 2 else -2) + rng.uniform(-3, 3)
        pts_.append((cx_ + math.cos(ang) * z * 0.6, cy_ + math.sin(ang) * z))
    svg.poly(pts_, fill=svg.rad(x + w * 0.5, y + h * 0.45, max(w, h) * 0.7, [(0, plaster), (1, shade(plaster, 0.7))]), stroke=shade(cfg["paper"], 0.45), sw=2.5)
    # shadow under the roll
    svg.rect(x, y + 4, w, 14, fill=svg.lin(0, y + 4, 0, y + 18, [(0, "#000000", 0.45), (1, "#000000", 0)]))
    # plaster cracks
    svg.pline([(x + w * 0.3, y + h * 0.3), (x + w * 0.45, y + h * 0.45), (x + w * 0.42, y + h * 0.62)], shade(plaster, 0.5), 1.5)
    # curled roll of paper along the top
    back = "#5e5646"
    svg.path(f"M{fmt(x-3)},{fmt(y-2)} L{fmt(x+w+3)},{fmt(y-2)} Q{fmt(x+w+6)},{fmt(y+14)} {fmt(x+w*0.5)},{fmt(y+12)} Q{fmt(x-6)},{fmt(y+14)} {fmt(x-3)},{fmt(y-2)} Z",
             fill=svg.lin(0, y - 2, 0, y + 14, [(0, shade(back, 1.1)), (1, shade(back, 0.6))]), stroke=shade(cfg["paper"], 0.4), sw=2)
    # a strip hanging loose from the right end
    sx = x + w * 0.72
    svg.path(f"M{fmt(sx)},{fmt(y+8)} L{fmt(sx+w*0.22)},{fmt(y+8)} Q{fmt(sx+w*0.24)},{fmt(y+h*0.5)} {fmt(sx+w*0.1)},{fmt(y+h*0.95)} Q{fmt(sx+w*0.02)},{fmt(y+h*0.5)} {fmt(sx)},{fmt(y+8)} Z",
             fill=svg.lin(sx, 0, sx + w * 0.22, 0, [(0, shade(back, 0.95)), (1, shade(back, 0.65))]), stroke=shade(cfg["paper"], 0.4), sw=2)

def paint_cobweb(svg, corner, right, size, op=0.35):
    """A few grey threads in a top corner (corner = (x,y) px)."""
    cx, cy = corner
    sgn = 1 if right else -1
    col = "#8d8a80"
    rays = []
    for k in range(5):
        a = math.radians(5 + k * 20)
        rays.append((cx - sgn * math.cos(a) * size, cy + math.sin(a) * size))
    for r in rays:
        svg.line((cx, cy), r, col, 1.5, op=op)
    for f in (0.35, 0.6, 0.85):
        p = [(cx + (r[0] - cx) * f, cy + (r[1] - cy) * f) for r in rays]
        d = f"M{fmt(p[0][0])},{fmt(p[0][1])}"
        for i in range(1, len(p)):
            mx_ = (p[i-1][0] + p[i][0]) / 2 + sgn * 4
            my_ = (p[i-1][1] + p[i][1]) / 2 - 3
            d += f" Q{fmt(mx_)},{fmt(my_)} {fmt(p[i][0])},{fmt(p[i][1])}"
        svg.path(d, stroke=col, sw=1.2, op=op)

def floor_line_x(y, x0):
    """x of the plank line that starts at x0 on the back edge, at height y."""
    return x0 * (FVPY - y) / (FVPY - FLOOR_BACK)

def floor_q(y):
    return (FVPY - FLOOR_BACK) / (FVPY - y)   # 1 at back, smaller to the front

def y_of_q(q):
    return FVPY - (FVPY - FLOOR_BACK) / q

def paint_planks(svg, cfg, rng):
    cols = cfg["floor_cols"]
    n = cfg.get("planks", 30)
    ybot = -6.75
    qb = floor_q(ybot)
    plen = cfg.get("plank_len", 0.1)
    edge = shade(cols[0], 0.42)
    for i in range(n):
        x0a = -BACK_X + 2 * BACK_X * i / n
        x0b = -BACK_X + 2 * BACK_X * (i + 1) / n
        q = 1.0 + rng.uniform(0, plen)
        qs = [1.0]
        q = 1.0 - rng.uniform(0.1, 0.9) * plen
        while q > qb:
            qs.append(q)
            q -= plen * rng.uniform(0.85, 1.25)
        qs.append(qb)
        for a, b in zip(qs, qs[1:]):
            ya, yb = y_of_q(a), y_of_q(b)
            quad = [P(floor_line_x(ya, x0a), ya), P(floor_line_x(ya, x0b), ya), P(floor_line_x(yb, x0b), yb), P(floor_line_x(yb, x0a), yb)]
            c = jitter(rng.choice(cols), rng, 0.09)
            svg.poly(quad, fill=c, stroke=edge, sw=2.2)
            # grain
            if rng.random() < 0.7:
                t = rng.uniform(0.3, 0.7)
                xg = x0a + (x0b - x0a) * t
                ya2 = ya - (ya - yb) * 0.1
                yb2 = yb + (ya - yb) * rng.uniform(0.1, 0.5)
                svg.line(P(floor_line_x(ya2, xg), ya2), P(floor_line_x(yb2, xg), yb2), shade(c, 0.75), 1.5, op=0.7)
            if rng.random() < 0.25:
                # a knot
                t = rng.uniform(0.3, 0.7); v = rng.uniform(0.3, 0.7)
                yk = ya + (yb - ya) * v
                xk = floor_line_x(yk, x0a + (x0b - x0a) * t)
                svg.ellipse(X(xk), Y(yk), 6, 3, fill=shade(c, 0.6), op=0.8)

def paint_flags(svg, cfg, rng):
    """Stone flags on the floor."""
    cols = cfg["floor_cols"]
    ybot = -6.75
    qb = floor_q(ybot)
    ncols = 9
    q = 1.0
    rows = []
    while q > qb:
        rows.append(q)
        q -= 0.085
    rows.append(qb)
    mortar = shade(cols[0], 0.45)
    svg.poly([P(-BACK_X, FLOOR_BACK), P(BACK_X, FLOOR_BACK), P(floor_line_x(ybot, BACK_X), ybot), P(floor_line_x(ybot, -BACK_X), ybot)], fill=mortar)
    for r, (a, b) in enumerate(zip(rows, rows[1:])):
        ya, yb = y_of_q(a), y_of_q(b)
        off = 0.5 if r % 2 else 0.0
        xs = [-BACK_X] + [-BACK_X + 2 * BACK_X * (k + off + rng.uniform(-0.15, 0.15)) / ncols for k in range(1, ncols + 1)] + [BACK_X]
        xs = sorted(set(min(BACK_X, max(-BACK_X, v)) for v in xs))
        for x0a, x0b in zip(xs, xs[1:]):
            if x0b - x0a < 0.2: continue
            g = 0.035
            quad = [P(floor_line_x(ya, x0a) + g, ya - g * 0.7), P(floor_line_x(ya, x0b) - g, ya - g * 0.7),
                    P(floor_line_x(yb, x0b) - g, yb + g), P(floor_line_x(yb, x0a) + g, yb + g)]
            c = jitter(rng.choice(cols), rng, 0.1)
            svg.poly(quad, fill=c, stroke=shade(c, 0.6), sw=2)
            svg.line(quad[0], quad[1], shade(c, 1.15), 2, op=0.5)
            if rng.random() < 0.15:
                mx_ = (quad[0][0] + quad[2][0]) / 2; my_ = (quad[0][1] + quad[2][1]) / 2
                svg.pline([(mx_ - 30, my_ - 8), (mx_ - 5, my_ + 2), (mx_ + 10, my_ - 4), (mx_ + 35, my_ + 6)], shade(c, 0.5), 2)

def paint_floor(svg, cfg, rng):
    if cfg.get("floor_kind") == "flags":
        paint_flags(svg, cfg, rng)
    else:
        paint_planks(svg, cfg, rng)
    # shade: darker far away, a touch darker at the very front
    g = svg.lin(0, BY1, 0, H, [(0, "#000000", 0.45), (0.25, "#000000", 0.12), (0.65, "#000000", 0.0), (1, "#000000", 0.3)])
    ybot = -6.75
    svg.poly([P(-BACK_X, FLOOR_BACK), P(BACK_X, FLOOR_BACK), P(floor_line_x(ybot, BACK_X), ybot), P(floor_line_x(ybot, -BACK_X), ybot)], fill=g)
    # contact shadow under the skirting
    g2 = svg.lin(0, BY1, 0, BY1 + 40, [(0, "#000000", 0.55), (1, "#000000", 0)])
    svg.rect(BX0, BY1, BX1 - BX0, 40, fill=g2)
    # along the side walls
    for r in (False, True):
        sg = 1 if r else -1
        a0 = P(sg * BACK_X, FLOOR_BACK); a1 = P(sg * floor_line_x(ybot, BACK_X), ybot)
        b0 = P(sg * (BACK_X - 0.45), FLOOR_BACK); b1 = P(sg * (floor_line_x(ybot, BACK_X) - 0.6), ybot)
        gx = svg.lin(a0[0], 0, b0[0], 0, [(0, "#000000", 0.5), (1, "#000000", 0)])
        svg.poly([a0, a1, b1, b0], fill=svg.lin(a1[0], a1[1], a1[0] - sg * 70, a1[1] - 30, [(0, "#000000", 0.45), (1, "#000000", 0)]))

def paint_rug(svg, cfg, rng):
    """Rug on the floor in perspective, (u,v) in [0,1]^2 across/into depth."""
    yb, yf, half = -2.75, -4.75, 3.4
    qb_, qf_ = floor_q(yb), floor_q(yf)

    def at(u, v):
        q = qb_ + (qf_ - qb_) * v
        y = y_of_q(q)
        x0 = -half + 2 * half * u
        return P(floor_line_x(y, x0), y)

    def quad(u0, u1, v0, v1):
        return [at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)]

    red, dark, gold, blue = cfg["rug"]
    svg.poly([(p[0] + 6, p[1] + 8) for p in quad(0, 1, 0, 1)], fill="#000000", op=0.35)
    # fringe at the back and front edges
    for k in range(41):
        u = k / 40
        a = at(u, 0); b = (a[0], a[1] - 10)
        svg.line(a, b, shade(gold, 0.8), 2, op=0.8)
        a = at(u, 1); b = (a[0] + (a[0] - 1000) * 0.01, a[1] + 16)
        svg.line(a, b, shade(gold, 0.8), 2.5, op=0.8)
    svg.poly(quad(0, 1, 0, 1), fill=dark, stroke=OUT, sw=3)
    svg.poly(quad(0.03, 0.97, 0.05, 0.95), fill=shade(gold, 0.85))
    svg.poly(quad(0.045, 0.955, 0.08, 0.92), fill=blue)
    # border motif: small diamonds along the band
    for k in range(24):
        u = 0.06 + 0.88 * (k + 0.5) / 24
        for v in (0.065, 0.935):
            c = at(u, v)
            svg.poly([(c[0], c[1] - 5), (c[0] + 10, c[1]), (c[0], c[1] + 5), (c[0] - 10, c[1])], fill=gold, op=0.8)
    svg.poly(quad(0.09, 0.91, 0.16, 0.84), fill=svg.rad(1000, (at(0.5, 0.5)[1]), 420, [(0, shade(red, 1.15)), (1, shade(red, 0.8))]), stroke=shade(gold, 0.8), sw=2.5)
    # medallion
    c = at(0.5, 0.5)
    top, bot = at(0.5, 0.26), at(0.5, 0.74)
    left, right_ = at(0.3, 0.5), at(0.7, 0.5)
    svg.poly([top, right_, bot, left], fill=dark, stroke=gold, sw=2.5)
    ti, bi = at(0.5, 0.34), at(0.5, 0.66)
    li, ri = at(0.37, 0.5), at(0.63, 0.5)
    svg.poly([ti, ri, bi, li], fill=shade(blue, 1.1), stroke=shade(gold, 0.8), sw=2)
    svg.ellipse(c[0], c[1], 34, 16, fill=gold, op=0.7)
    # corner pieces
    for u, v in ((0.14, 0.24), (0.86, 0.24), (0.14, 0.76), (0.86, 0.76)):
        p = at(u, v)
        svg.ellipse(p[0], p[1], 22, 10, fill=dark, stroke=gold, sw=1.5, op=0.9)
    # wear: a few paler worn patches
    for k in range(4):
        p = at(rng.uniform(0.2, 0.8), rng.uniform(0.3, 0.9))
        svg.path(blob_path(p[0], p[1], rng.uniform(40, 90), rng.uniform(12, 26), rng), fill="#6e6450", op=0.14)

def paint_corners(svg):
    """Ambient occlusion in the vertical corners and along the ceiling."""
    for sg in (-1, 1):
        x = X(sg * BACK_X)
        g = svg.lin(x, 0, x - sg * 60, 0, [(0, "#000000", 0.5), (1, "#000000", 0)])
        svg.rect(min(x, x - sg * 60), BY0, 60, BY1 - BY0, fill=g)
        g = svg.lin(x, 0, x + sg * 40, 0, [(0, "#000000", 0.45), (1, "#000000", 0)])
        svg.rect(min(x, x + sg * 40), BY0, 40, BY1 - BY0, fill=g)
    g = svg.lin(0, BY0, 0, BY0 + 80, [(0, "#000000", 0.45), (1, "#000000", 0)])
    svg.rect(BX0, BY0, BX1 - BX0, 80, fill=g)

def paint_vignette(svg):
    g = svg.rad(1000, 620, 1250, [(0, "#000000", 0), (0.55, "#000000", 0.0), (1, "#000000", 0.55)])
    svg.rect(0, 0, W, H, fill=g)

# ---------------------------------------------------------------- brick / stone (cellar)
def paint_bricks_back(svg, cfg, rng, h_lo, h_hi):
    y0, y1 = Y(FLOOR_BACK + h_hi), Y(FLOOR_BACK + h_lo)
    mortar = cfg["mortar"]
    svg.rect(BX0, y0, BX1 - BX0, y1 - y0, fill=mortar)
    bh = 27
    row = 0
    y = y1
    while y > y0 + 1:
        top = max(y0, y - bh)
        x = BX0 - (rng.uniform(0, 50) if row % 2 else 0)
        while x < BX1:
            bw = rng.uniform(52, 70)
            xa, xb = max(BX0, x + 2.5), min(BX1, x + bw - 2.5)
            if xb - xa > 6:
                r = rng.random()
                if r < 0.015:
                    # a missing brick: a dark hole with its lower lip lit
                    svg.rect(xa, top + 2, xb - xa, y - top - 4, fill="#0d0a08")
                    svg.line((xa + 2, y - 3), (xb - 2, y - 3), shade(mortar, 1.3), 2, op=0.6)
                else:
                    c = jitter(rng.choice(cfg["bricks"]), rng, 0.1)
                    ya, yb = top + 2 + rng.uniform(-0.8, 0.8), y - 2 + rng.uniform(-0.8, 0.8)
                    svg.poly([(xa + rng.uniform(0, 2), ya), (xb - rng.uniform(0, 2), ya + rng.uniform(-1, 1)), (xb, yb), (xa, yb)], fill=c, stroke=shade(c, 0.62), sw=1.5)
                    if r < 0.4:
                        svg.line((xa + 3, ya + 2.5), (xb - 3, ya + 2.5), shade(c, 1.15), 2, op=0.45)
                    if r > 0.9:
                        svg.line((xa + (xb - xa) * 0.4, ya), (xa + (xb - xa) * 0.5, yb), shade(c, 0.5), 1.5)
            x += bw
        y -= bh
        row += 1
    # soot and grime towards the top, a darker band near the floor
    svg.rect(BX0, y0, BX1 - BX0, 160, fill=svg.lin(0, y0, 0, y0 + 160, [(0, "#000000", 0.45), (1, "#000000", 0)]))
    svg.rect(BX0, y1 - 130, BX1 - BX0, 130, fill=svg.lin(0, y1 - 130, 0, y1, [(0, "#0e100a", 0), (1, "#0e100a", 0.45)]))

def paint_stone_side(svg, cfg, rng, right, h_lo, h_hi):
    mortar = shade(cfg["mortar"], 0.85)
    svg.poly(side_quad(0, D_FAR, h_lo, h_hi, right), fill=mortar)
    h = h_lo
    while h < h_hi - 0.05:
        rh = min(rng.uniform(0.42, 0.62), h_hi - h)
        d = -rng.uniform(0, 0.4)
        while d < D_FAR:
            dw = rng.uniform(0.3, 0.55)
            d0, d1 = max(0, d + 0.03), min(D_FAR, d + dw - 0.03)
            if d1 - d0 > 0.05:
                c = shade(jitter(rng.choice(cfg["stones"]), rng, 0.1), 0.8)
                h0, h1 = h + 0.04 + rng.uniform(0, 0.03), h + rh - 0.04 - rng.uniform(0, 0.03)
                ch = 0.06
                dd = (d1 - d0) * 0.18
                q = [sideD(d0, h0 + ch, right), sideD(d0 + rng.uniform(-0.01, 0.02), h1 - ch, right), sideD(d0 + dd, h1, right),
                     sideD(d1 - dd, h1 + rng.uniform(-0.02, 0.01), right), sideD(d1, h1 - ch, right), sideD(d1, h0 + ch, right),
                     sideD(d1 - dd, h0, right), sideD(d0 + dd, h0 + rng.uniform(0, 0.02), right)]
                svg.poly(q, fill=c, stroke=shade(c, 0.55), sw=2)
                svg.pline([q[1], q[2], q[3]], shade(c, 1.2), 2, op=0.4)
                if rng.random() < 0.25:
                    svg.path(blob_path(*sideD((d0 + d1) / 2, (h0 + h1) / 2, right), 18, 10, rng, 7, 0.4), fill=cfg.get("damp", "#26301f"), op=0.5)
            d += dw
        h += rh
    # damp rising from the floor
    for r in (right,):
        q = side_quad(0, D_FAR, 0, 1.2, r)
        svg.poly(q, fill=svg.lin(0, q[0][1], 0, q[1][1], [(0, "#0e120a", 0.5), (1, "#0e120a", 0)]))

def paint_damp(svg, cfg, rng, x0, x1, ybase):
    col = cfg.get("damp", "#26301f")
    for k in range(6):
        cx = rng.uniform(x0, x1)
        svg.path(blob_path(cx, ybase - rng.uniform(20, 90), rng.uniform(70, 150), rng.uniform(40, 90), rng, 12, 0.35), fill=col, op=0.28)
    for k in range(7):
        x = rng.uniform(x0, x1)
        top = rng.uniform(BY0 + 10, BY0 + 160)
        ln = rng.uniform(160, 380)
        w = rng.uniform(24, 50)
        g = svg.lin(0, top, 0, top + ln, [(0, "#0c0d08", 0.4), (0.3, "#0c0d08", 0.25), (1, "#0c0d08", 0)])
        svg.path(f"M{fmt(x - w/2)},{fmt(top)} Q{fmt(x)},{fmt(top - 10)} {fmt(x + w/2)},{fmt(top)} L{fmt(x + w*0.12)},{fmt(top + ln)} L{fmt(x - w*0.12)},{fmt(top + ln)} Z", fill=g)

def paint_puddle(svg, cx, cy, rx, ry, rng):
    svg.path(blob_path(cx, cy, rx, ry, rng, 12, 0.2), fill="#0f1213", op=0.7)
    svg.path(blob_path(cx, cy, rx * 0.85, ry * 0.75, rng, 12, 0.2), fill="#1c2224", op=0.6)
    svg.line((cx - rx * 0.4, cy - ry * 0.2), (cx + rx * 0.1, cy - ry * 0.3), "#5d6a6c", 2, op=0.4)
    svg.line((cx + rx * 0.2, cy + ry * 0.1), (cx + rx * 0.5, cy), "#5d6a6c", 1.5, op=0.3)

def paint_beam(svg, cfg):
    """The low beam across the front of the cellar ceiling."""
    wood = cfg["beam"]
    top, bot, face = 0, 95, 60      # px
    svg.rect(0, top, W, bot + 22, fill="#000000", op=0.35)
    svg.rect(0, top, W, face, fill=svg.lin(0, top, 0, face, [(0, shade(wood, 0.7)), (1, wood)]), stroke=OUT, sw=3)
    svg.rect(0, face, W, bot - face, fill=svg.lin(0, face, 0, bot, [(0, shade(wood, 1.15)), (1, shade(wood, 0.85))]), stroke=OUT, sw=3)
    # grain and cracks on the beam
    r = random.Random(5)
    for k in range(16):
        x = r.uniform(0, W)
        ln = r.uniform(80, 300)
        y = r.uniform(12, face - 10)
        svg.line((x, y), (x + ln, y + r.uniform(-4, 4)), shade(wood, 0.55), 2, op=0.7)
    for k in range(6):
        x = r.uniform(100, W - 100)
        svg.line((x, face + 8), (x + r.uniform(60, 160), face + 8 + r.uniform(-3, 3)), shade(wood, 0.6), 2, op=0.6)
    # iron straps
    for x in (310, 1000, 1690):
        svg.rect(x - 18, 0, 36, bot, fill="#2b2b2b", stroke=OUT, sw=2)
        for yy in (18, 48, 78):
            svg.circle(x, yy, 4, fill="#4a4642", stroke=OUT, sw=1)

# ---------------------------------------------------------------- rooms
def build(cfg):
    rng = random.Random(cfg["seed"])
    svg = SVG(W, H)
    svg.rect(0, 0, W, H, fill="#161210")
    paint_ceiling(svg, cfg, rng)
    top = WALL_H - 0.26
    kind = cfg["kind"]
    if kind == "cellar":
        paint_bricks_back(svg, cfg, rng, 0, top)
        for r in (False, True):
            paint_stone_side(svg, cfg, rng, r, 0, top)
    elif kind == "study":
        h_top = cfg["panel_h"]
        paint_wallpaper_back(svg, cfg, rng, h_top, top)
        for r in (False, True):
            paint_wallpaper_side(svg, cfg, rng, h_top, top, r)
        paint_panelling(svg, cfg, rng, h_top)
    else:
        hw = cfg.get("wainscot_h", 0)
        lo = hw if hw else 0.2
        paint_wallpaper_back(svg, cfg, rng, lo, top)
        for r in (False, True):
            paint_wallpaper_side(svg, cfg, rng, lo, top, r)
        if hw:
            paint_wainscot(svg, cfg, rng, hw)
        elif cfg.get("dado"):
            hband(svg, cfg["dado"], cfg["dado"] + 0.08, cfg["skirting"], stroke=OUT, sw=2)
    paint_cornice(svg, cfg)
    # picture rail
    if cfg.get("picture_rail"):
        hband(svg, cfg["picture_rail"], cfg["picture_rail"] + 0.06, shade(cfg.get("skirting", "#3a2a20"), 1.0), stroke=OUT, sw=1.5)
    for f in cfg.get("ghosts", []):
        paint_ghost_frame(svg, X(f[0]), Y(f[1]), f[2] * PPU, f[3] * PPU, cfg)
    for st in cfg.get("stains", []):
        paint_stain(svg, X(st[0]), Y(st[1]), st[2] * PPU, st[3] * PPU, rng, col=st[4] if len(st) > 4 else "#1f1a12")
    for c in cfg.get("cracks", []):
        paint_crack(svg, X(c[0]), Y(c[1]), c[2] * PPU, rng, ang=c[3], light=shade(cfg.get("paper", "#555555"), 1.3))
    for p in cfg.get("peels", []):
        paint_peel(svg, X(p[0]), Y(p[1]), p[2] * PPU, p[3] * PPU, cfg, rng)
    for f in cfg.get("frames", []):
        paint_frame(svg, X(f[0]), Y(f[1]), f[2] * PPU, f[3] * PPU, f[4], cfg, rng, angle=f[5] if len(f) > 5 else 0, gold=cfg.get("gold", "#6b5536"))
    if kind == "cellar":
        paint_damp(svg, cfg, rng, BX0 + 40, BX1 - 140, BY1)
    if kind != "cellar":
        paint_skirting(svg, cfg)
    else:
        hband(svg, 0, 0.12, shade(cfg["mortar"], 0.7))
    paint_corners(svg)
    paint_floor(svg, cfg, rng)
    if cfg.get("rug"):
        paint_rug(svg, cfg, rng)
    for pd in cfg.get("puddles", []):
        paint_puddle(svg, X(pd[0]), Y(pd[1]), pd[2] * PPU, pd[3] * PPU, rng)
    if kind == "cellar":
        paint_beam(svg, cfg)
    for cw in cfg.get("cobwebs", []):
        right = cw > 0
        paint_cobweb(svg, P(BACK_X if right else -BACK_X, WALL_TOP), right, 110)
    paint_vignette(svg)
    return svg

ROOMS = {
    "start": dict(seed=1, kind="paper", ceiling="#2c2622", cornice="#4a4036",
                  paper="#54302d", paper_style="fleur", motif_col="#7e6246", motif_op=0.42, motif_dx=96, motif_dy=120,
                  wainscot_h=1.35, wainscot="#47342a", skirting="#3c2b22", wain_panels=10,
                  floor_cols=["#4e3826", "#563e2a", "#4a3424", "#5a4330"], planks=30,
                  rug=("#5a2326", "#2a1e22", "#85693f", "#2c3440"),
                  frames=[(-3.4, 1.25, 1.3, 1.6, "portrait"), (3.2, 1.2, 2.0, 1.3, "landscape")],
                  stains=[(5.3, 2.9, 0.5, 0.25)], cobwebs=[-1], canvas="#33302a"),
    "hall_a": dict(seed=2, kind="paper", ceiling="#262a25", cornice="#3e4238",
                   paper="#34463a", paper_style="stripes_dot", stripe_col="#2b3b30", stripe_w=46, motif="dot", motif_col="#6c7a5c", motif_op=0.45, motif_dy=64,
                   wainscot_h=1.5, wainscot="#3e3024", skirting="#33271e", wain_panels=8,
                   floor_cols=["#433226", "#3d2d22", "#4a3829", "#3f3025"], planks=34, plank_len=0.085,
                   frames=[(-4.6, 1.5, 1.0, 1.3, "portrait"), (-1.6, 1.5, 1.0, 1.3, "portrait", -2.5), (2.8, 1.35, 1.7, 1.15, "house")],
                   stains=[(1.2, 2.8, 0.7, 0.35, "#1b1d12")], cracks=[(5.3, 3.3, 2.4, 100)], cobwebs=[1], canvas="#2e3129"),
    "hall_b": dict(seed=3, kind="paper", ceiling="#2a2620", cornice="#4a4334",
                   paper="#5a4b35", paper_style="trellis", trellis=80, motif_col="#3f3426", motif_op=0.55,
                   wainscot_h=0, dado=1.1, skirting="#382a1f", picture_rail=3.75,
                   floor_cols=["#463b31", "#403529", "#4c4034", "#3c3229"], planks=28, plank_len=0.12,
                   frames=[(0.4, 0.95, 2.4, 1.6, "landscape", 4.0)],
                   ghosts=[(-4.2, 0.9, 1.0, 1.3), (4.5, 0.9, 1.0, 1.3)],
                   stains=[(-2.4, -0.6, 0.9, 0.5, "#231b10"), (5.6, 2.6, 0.4, 0.3)],
                   cracks=[(-5.9, 3.2, 2.6, 80), (2.8, 3.3, 1.4, 110)], peels=[(-1.6, 3.12, 0.9, 1.0)], cobwebs=[-1, 1], canvas="#2f2b22"),
    # the puzzle gallery: five pale patches in a row where the shape paintings hung
    "gallery": dict(seed=8, kind="paper", ceiling="#26231f", cornice="#463f33",
                    paper="#4e4434", paper_style="trellis", trellis=72, motif_col="#3a3124", motif_op=0.5,
                    wainscot_h=0, dado=1.1, skirting="#342619", picture_rail=3.75,
                    floor_cols=["#443a30", "#3e3429", "#4a3f33", "#3a3128"], planks=30, plank_len=0.11,
                    frames=[],
                    ghosts=[(-4.4, 0.95, 1.0, 1.05), (-2.2, 0.95, 1.0, 1.05), (0.0, 0.95, 1.0, 1.05),
                            (2.2, 0.95, 1.0, 1.05), (4.4, 0.95, 1.0, 1.05)],
                    stains=[(-3.6, -0.7, 0.8, 0.4, "#221a10"), (5.8, 2.7, 0.4, 0.3)],
                    cracks=[(-1.2, 3.3, 2.2, 85)], peels=[(3.6, 3.12, 0.8, 0.9)], cobwebs=[-1, 1], canvas="#2d2920"),
    "hall_c": dict(seed=4, kind="paper", ceiling="#22252a", cornice="#3c4044",
                   paper="#3b454c", paper_style="damask", motif_col="#56636a", motif_op=0.5, motif_dx=100, motif_dy=140,
                   wainscot_h=1.2, wainscot="#3a3f3a", skirting="#2c302c", wain_panels=12, wain_side_step=0.5,
                   floor_cols=["#4a3229", "#432d25", "#503830", "#463029"], planks=32,
                   frames=[(-2.6, 1.6, 1.1, 1.45, "portrait"), (2.6, 1.4, 1.3, 0.9, "landscape")],
                   ghosts=[(0.0, 1.5, 0.9, 1.1)],
                   stains=[(-5.0, 0.6, 0.6, 0.45, "#1a1c1a"), (4.6, -0.2, 0.5, 0.3, "#2a1410")],
                   cracks=[(0.1, 3.35, 3.0, 95)], peels=[(4.8, 3.12, 0.75, 0.85)], cobwebs=[1], canvas="#2a2d2e"),
    "study_a": dict(seed=5, kind="study", ceiling="#241e1a", cornice="#3e3128",
                    paper="#4a2427", paper_style="bud", motif_col="#6e4a3a", motif_op=0.5, motif_dx=70, motif_dy=90,
                    panel_h=3.7, panel_wood="#3f2a1f", panel_cols=8, skirting="#2a1c15",
                    floor_cols=["#3b2a1e", "#35261b", "#403022", "#392a1f"], planks=36, plank_len=0.09,
                    frames=[(0.0, 2.5, 1.6, 1.05, "portrait")], gold="#75603c",
                    stains=[(-4.6, 3.0, 0.35, 0.2)], cracks=[(4.8, 3.2, 0.9, 60)], cobwebs=[-1], canvas="#302820"),
    "study_b": dict(seed=6, kind="study", ceiling="#1f211d", cornice="#383a30",
                    paper="#2e3c30", paper_style="fleur", motif_col="#556449", motif_op=0.45, motif_dx=80, motif_dy=96,
                    panel_h=3.3, panel_wood="#35271c", panel_cols=6, pilasters=True, panel_split=0.58, skirting="#231910",
                    floor_cols=["#42301f", "#3c2b1c", "#473524", "#3e2e20"], planks=26, plank_len=0.13,
                    frames=[(-3.5, 2.35, 1.3, 0.9, "landscape"), (3.5, 2.35, 1.3, 0.9, "house", 1.5)], gold="#6f5c3a",
                    stains=[(1.5, 2.0, 0.55, 0.3, "#171a12")], cracks=[(-0.8, 3.3, 1.6, 85)], cobwebs=[-1, 1], canvas="#2a2a22"),
    "trap_cellar": dict(seed=7, kind="cellar", ceiling="#1e1a17", cornice="#2f2822",
                        mortar="#241f1b", bricks=["#463630", "#4b3b31", "#41322b", "#3b2f2a", "#4f3f34", "#3f3a33"], puddles=[(2.2, -4.6, 1.3, 0.35), (-4.8, -3.0, 0.6, 0.15)],
                        stones=["#4a4640", "#403d38", "#514b43", "#3b3834"], damp="#25301f",
                        floor_kind="flags", floor_cols=["#3f3c37", "#38352f", "#45413a", "#34322e"],
                        beam="#3d2c1f", paper="#4a3a32",
                        stains=[(-3.8, -1.0, 0.8, 0.45, "#1a2012"), (3.0, -0.6, 0.7, 0.4, "#1a2012")],
                        cracks=[(-1.2, 3.2, 2.2, 95)], cobwebs=[-1, 1]),
    # Tiled to shoulder height, the paper above gone to mould; a tiled floor with standing water.
    "bathroom": dict(seed=8, kind="paper", ceiling="#20241f", cornice="#3a3f38",
                     paper="#4b5648", paper_style="stripes_dot", stripe_col="#414b3f", stripe_w=30, motif="dot", motif_col="#5f6b55", motif_op=0.35, motif_dy=48,
                     wainscot_h=1.9, wainscot="#7d8a82", skirting="#4e5650", wain_panels=26, wain_side_step=0.35,
                     floor_kind="flags", floor_cols=["#6f7670", "#666d67", "#767e77", "#5f6660"],
                     puddles=[(2.4, -4.2, 1.5, 0.3), (-3.6, -5.0, 0.8, 0.18)],
                     stains=[(2.4, 0.5, 0.8, 0.6, "#3a2a12"), (-5.2, 1.2, 0.5, 0.4, "#2a2412"), (5.4, 2.6, 0.6, 0.3, "#1f2412")],
                     cracks=[(-2.0, 2.2, 1.8, 80), (4.6, 1.6, 1.2, 100)], peels=[(-0.8, 3.12, 1.1, 0.9)], cobwebs=[-1, 1]),
}

if __name__ == "__main__":
    out = sys.argv[1]
    names = sys.argv[2:] or list(ROOMS)
    for n in names:
        svg = build(ROOMS[n])
        svg.save(f"{out}/{n}.svg")
        print(n, len(svg.body), "elements")
