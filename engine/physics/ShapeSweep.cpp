#include "engine/physics/ShapeSweep.h"

#include <algorithm>
#include <limits>

#include "engine/physics/ShapeOverlap.h"

namespace eng {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double Sign(double v) {
    return v < 0 ? -1.0 : 1.0;
}

// One separating axis: the shape spans [lo, hi] along the unit n. `outward`
// orients a contact when the shape has no thickness along n (an outline
// edge), and is zero where that cannot happen.
struct Axis {
    DVec2 n;
    double lo = 0, hi = 0;
    DVec2 outward;
};

// What the axes say about the box moving along the direction: the closed
// contact interval [enter, exit] in distance and the axis that closed last;
// at the start, whether the box is strictly inside and which touching surface
// it pushes into most; and a surface it touches and slides along (grazes),
// which never lets it in and so decides the contact's normal.
struct AxisSweep {
    double enter = -kInfinity, exit = kInfinity;
    int enterAxis = -1;
    DVec2 enterNormal;
    bool strictlyInside = true;
    int touchAxis = -1;
    DVec2 touchNormal;
    double touchPush = kInfinity;
    int grazeAxis = -1;
    DVec2 grazeNormal;
};

bool SweepAxes(const Axis* axes, int count, DVec2 c, DVec2 h, DVec2 u, double maxDistance, AxisSweep& out) {
    for (int k = 0; k < count; ++k) {
        const DVec2 n = axes[k].n;
        const double p = c.Dot(n);
        const double r = h.x * std::fabs(n.x) + h.y * std::fabs(n.y);
        const double v = u.Dot(n);
        // The box touches the shape on this axis while its displacement along n is in [lo, hi].
        const double lo = axes[k].lo - r - p;
        const double hi = axes[k].hi + r - p;
        if (!(lo < 0 && hi > 0)) out.strictlyInside = false;
        if (lo <= 0 && hi >= 0 && (lo == 0 || hi == 0)) {
            DVec2 m = lo == 0 ? -n : n;
            if (lo == 0 && hi == 0) m = axes[k].outward;
            const double push = u.Dot(m);
            const bool oriented = m.x != 0 || m.y != 0;
            if (oriented && push < out.touchPush) {
                out.touchPush = push;
                out.touchNormal = m;
                out.touchAxis = k;
            }
            if (oriented && push == 0 && out.grazeAxis < 0) {
                out.grazeAxis = k;
                out.grazeNormal = m;
            }
        }
        if (v == 0) {
            if (lo > 0 || hi < 0) return false;
            continue;
        }
        double s0 = lo / v, s1 = hi / v;
        if (v < 0) std::swap(s0, s1);
        if (s0 > out.enter) {
            out.enter = s0;
            out.enterNormal = v > 0 ? -n : n;
            out.enterAxis = k;
        }
        out.exit = std::min(out.exit, s1);
        if (out.enter > out.exit) return false;
    }
    return out.exit >= 0 && out.enter <= maxDistance;
}

// Turns an axis sweep into a contact: its distance, normal and the axis that
// gave it. False when the box only touches at the start and moves away.
struct Contact {
    double distance = 0;
    DVec2 normal;
    int axis = -1;
    bool inside = false;
};

bool ResolveContact(const AxisSweep& sweep, Contact& contact) {
    const bool grazing = sweep.grazeAxis >= 0;
    if (sweep.enter > 0) {
        contact = grazing ? Contact{sweep.enter, sweep.grazeNormal, sweep.grazeAxis, false}
                          : Contact{sweep.enter, sweep.enterNormal, sweep.enterAxis, false};
        return true;
    }
    if (sweep.strictlyInside) {
        contact.inside = true;
        contact.distance = 0;
        return true;
    }
    if (sweep.exit <= 0 || sweep.touchAxis < 0 || sweep.touchPush > 0) return false;
    contact = grazing ? Contact{0, sweep.grazeNormal, sweep.grazeAxis, false}
                      : Contact{0, sweep.touchNormal, sweep.touchAxis, false};
    return true;
}

void SetInside(SweepHit& hit, DVec2 center, DVec2 u) {
    hit.distance = 0;
    hit.normal = -u;
    hit.point = center;
    hit.startedInside = true;
}

// The middle of where two intervals meet (they touch, up to rounding).
double MidOverlap(double lo1, double hi1, double lo2, double hi2) {
    const double lo = std::max(lo1, lo2), hi = std::min(hi1, hi2);
    return lo <= hi ? (lo + hi) / 2 : (lo1 + hi1) / 2;
}

bool SweepAgainstBox(const WorldShape& s, DVec2 c, DVec2 h, DVec2 u, double maxDistance, SweepHit& hit) {
    const Axis axes[2] = {{{1, 0}, s.min.x, s.max.x, {}}, {{0, 1}, s.min.y, s.max.y, {}}};
    AxisSweep sweep;
    Contact contact;
    if (!SweepAxes(axes, 2, c, h, u, maxDistance, sweep) || !ResolveContact(sweep, contact)) return false;
    if (contact.inside) {
        SetInside(hit, c, u);
        return true;
    }
    const DVec2 at = c + u * contact.distance;
    const DVec2 m = contact.normal;
    hit.distance = contact.distance;
    hit.normal = m;
    hit.startedInside = false;
    if (m.x != 0) {
        hit.point = {m.x > 0 ? s.max.x : s.min.x, MidOverlap(at.y - h.y, at.y + h.y, s.min.y, s.max.y)};
    } else {
        hit.point = {MidOverlap(at.x - h.x, at.x + h.x, s.min.x, s.max.x), m.y > 0 ? s.max.y : s.min.y};
    }
    return true;
}

bool SweepAgainstCircle(const WorldShape& s, DVec2 c, DVec2 h, DVec2 u, double maxDistance, SweepHit& hit) {
    const DVec2 k = s.center;
    const double radius = s.radius;
    const DVec2 q = c - k;
    const double dx = std::max(std::fabs(q.x) - h.x, 0.0), dy = std::max(std::fabs(q.y) - h.y, 0.0);
    const double gapSq = dx * dx + dy * dy;
    hit.startedInside = false;
    if (gapSq < radius * radius || (gapSq == 0 && radius == 0)) {
        SetInside(hit, c, u);
        return true;
    }
    if (gapSq == radius * radius) {
        DVec2 m{Sign(q.x) * dx, Sign(q.y) * dy};
        if (dx == 0)
            m = {0, Sign(q.y)};
        else if (dy == 0)
            m = {Sign(q.x), 0};
        else
            m = m * (1.0 / radius);
        if (u.Dot(m) > 0) return false;
        hit.distance = 0;
        hit.normal = m;
        hit.point = k + m * radius;
        return true;
    }

    // The box centre against the rounded rectangle around the circle: two
    // slabs for the faces (exact axis normals) and four corner circles.
    double best = kInfinity;
    DVec2 bestNormal;
    const Axis wide[2] = {{{1, 0}, k.x - radius - h.x, k.x + radius + h.x, {}}, {{0, 1}, k.y - h.y, k.y + h.y, {}}};
    const Axis tall[2] = {{{1, 0}, k.x - h.x, k.x + h.x, {}}, {{0, 1}, k.y - radius - h.y, k.y + radius + h.y, {}}};
    const Axis* slabs[2] = {wide, tall};
    for (int i = 0; i < 2; ++i) {
        AxisSweep sweep;
        if (!SweepAxes(slabs[i], 2, c, {0, 0}, u, maxDistance, sweep)) continue;
        if (sweep.enterAxis == i && sweep.enter >= 0 && sweep.enter < best) {
            best = sweep.enter;
            bestNormal = sweep.enterNormal;
        }
    }
    for (int corner = 0; corner < 4; ++corner) {
        const DVec2 center = k + DVec2{corner & 1 ? h.x : -h.x, corner & 2 ? h.y : -h.y};
        const DVec2 w = c - center;
        const double b = w.Dot(u);
        const double disc = b * b - (w.Dot(w) - radius * radius);
        if (disc < 0) continue;
        const double at = -b - std::sqrt(disc);
        if (at < 0 || at > maxDistance || at >= best) continue;
        best = at;
        bestNormal = (c + u * at - center) * (1.0 / radius);
    }
    if (best == kInfinity) return false;
    hit.distance = best;
    hit.normal = bestNormal;
    hit.point = k + bestNormal * radius;
    return true;
}

// The box against one outline edge. Entries through a slanted edge's normal
// from the area's side are dropped: they only happen at a corner, where the
// neighbouring edge gives the true contact.
bool SweepAgainstEdge(const WorldShape& s, int edge, DVec2 c, DVec2 h, DVec2 u, double maxDistance, SweepHit& hit) {
    const DVec2 a = s.points[edge];
    const DVec2 b = s.points[(edge + 1) % s.count];
    const DVec2 out = PolygonOutwardNormal(s, edge);
    Axis axes[3] = {{{1, 0}, std::min(a.x, b.x), std::max(a.x, b.x), {}},
                    {{0, 1}, std::min(a.y, b.y), std::max(a.y, b.y), {}},
                    {out, 0, 0, out}};
    int count = 2;
    if (a.x == b.x) {
        axes[0].outward = out;
    } else if (a.y == b.y) {
        axes[1].outward = out;
    } else {
        const double pa = a.Dot(out), pb = b.Dot(out);
        axes[2].lo = std::min(pa, pb);
        axes[2].hi = std::max(pa, pb);
        count = 3;
    }
    AxisSweep sweep;
    Contact contact;
    if (!SweepAxes(axes, count, c, h, u, maxDistance, sweep) || !ResolveContact(sweep, contact)) return false;
    if (contact.inside) {
        SetInside(hit, c, u);
        return true;
    }
    const DVec2 m = contact.normal;
    if (m.Dot(out) < 0) return false;
    const DVec2 at = c + u * contact.distance;
    hit.distance = contact.distance;
    hit.normal = m;
    hit.startedInside = false;
    if (contact.axis == 2) {
        // The box corner that leads into the edge.
        hit.point = at - DVec2{h.x * Sign(m.x), h.y * Sign(m.y)};
    } else if (contact.axis == 0) {
        hit.point = a.x == b.x ? DVec2{a.x, MidOverlap(at.y - h.y, at.y + h.y, std::min(a.y, b.y), std::max(a.y, b.y))}
                               : ((m.x > 0) == (a.x > b.x) ? a : b);
    } else {
        hit.point = a.y == b.y ? DVec2{MidOverlap(at.x - h.x, at.x + h.x, std::min(a.x, b.x), std::max(a.x, b.x)), a.y}
                               : ((m.y > 0) == (a.y > b.y) ? a : b);
    }
    return true;
}

bool StrictlyOverlapsPolygon(const WorldShape& s, DVec2 c, DVec2 h) {
    if (PolygonContainsPoint(s, c, true)) return true;
    for (int i = 0; i < s.count; ++i) {
        if (SegmentTouchesBox(s.points[i], s.points[(i + 1) % s.count], c, h, true)) return true;
    }
    return false;
}

bool SweepAgainstPolygon(const WorldShape& s, DVec2 c, DVec2 h, DVec2 u, double maxDistance, SweepHit& hit) {
    if (StrictlyOverlapsPolygon(s, c, h)) {
        SetInside(hit, c, u);
        return true;
    }
    bool found = false;
    SweepHit candidate;
    for (int i = 0; i < s.count; ++i) {
        if (!SweepAgainstEdge(s, i, c, h, u, maxDistance, candidate)) continue;
        if (!found || candidate.distance < hit.distance) hit = candidate;
        found = true;
    }
    if (found) return true;
    // A box with no width (or a ray) starting on the outline and heading in.
    if (h.x == 0 || h.y == 0) {
        const double step = 1e-9 * (1 + std::max(s.max.x - s.min.x, s.max.y - s.min.y));
        if (ShapeContainsPoint(s, c) && StrictlyOverlapsPolygon(s, c + u * step, h)) {
            SetInside(hit, c, u);
            return true;
        }
    }
    return false;
}

}  // namespace

bool SweepBox(const WorldShape& shape, DVec2 center, DVec2 half, DVec2 direction, double maxDistance, SweepHit& hit) {
    switch (shape.kind) {
        case WorldShape::Kind::Box:
            return SweepAgainstBox(shape, center, half, direction, maxDistance, hit);
        case WorldShape::Kind::Circle:
            return SweepAgainstCircle(shape, center, half, direction, maxDistance, hit);
        case WorldShape::Kind::Polygon:
            return SweepAgainstPolygon(shape, center, half, direction, maxDistance, hit);
        case WorldShape::Kind::None:
            break;
    }
    return false;
}

}  // namespace eng
