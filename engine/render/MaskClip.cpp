#include "engine/render/MaskClip.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Slivers thinner than this (in square pixels) are not worth a triangle.
constexpr float kMinPieceArea = 1e-3f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float SideOf(Vec2 p, Vec2 a, Vec2 b) {
    return Cross(b - a, p - a);
}

ClipVertex Between(const ClipVertex& from, const ClipVertex& to, float t) {
    return {from.position + (to.position - from.position) * t, from.uv + (to.uv - from.uv) * t};
}

}  // namespace

float ClipPolygon::SignedArea() const {
    float twice = 0;
    for (int i = 0; i < count; ++i)
        twice += Cross(vertices[i].position, vertices[(i + 1) % count].position);
    return twice * 0.5f;
}

bool MaskShape::Make(const Vec2* points, int count, MaskShape& out) {
    if (count < 3 || count > kMaxPoints) return false;
    float twiceArea = 0;
    for (int i = 0; i < count; ++i)
        twiceArea += Cross(points[i], points[(i + 1) % count]);
    if (std::fabs(twiceArea) < 1e-6f) return false;
    const bool reversed = twiceArea < 0;
    MaskShape shape;
    shape.count = count;
    for (int i = 0; i < count; ++i)
        shape.points[i] = points[reversed ? count - 1 - i : i];
    // Convex: no turn to the right anywhere (straight runs are allowed).
    const float tolerance = 1e-6f * std::fabs(twiceArea);
    for (int i = 0; i < count; ++i) {
        const Vec2 a = shape.points[i], b = shape.points[(i + 1) % count], c = shape.points[(i + 2) % count];
        if (Cross(b - a, c - b) < -tolerance) return false;
    }
    shape.min = shape.max = shape.points[0];
    for (int i = 1; i < count; ++i) {
        shape.min = {std::min(shape.min.x, shape.points[i].x), std::min(shape.min.y, shape.points[i].y)};
        shape.max = {std::max(shape.max.x, shape.points[i].x), std::max(shape.max.y, shape.points[i].y)};
    }
    out = shape;
    return true;
}

void MaskClip::ClipToHalfPlane(const ClipPolygon& in, Vec2 a, Vec2 b, bool keepLeft, ClipPolygon& out) {
    out.count = 0;
    if (in.count == 0) return;
    const float sign = keepLeft ? 1.0f : -1.0f;
    const ClipVertex* previous = &in.vertices[in.count - 1];
    float previousSide = sign * SideOf(previous->position, a, b);
    for (int i = 0; i < in.count; ++i) {
        const ClipVertex& current = in.vertices[i];
        const float side = sign * SideOf(current.position, a, b);
        // Kept sides are >= 0; only a strict change of side makes a new
        // vertex, so points on the line are not doubled.
        if ((previousSide < 0 && side > 0) || (previousSide > 0 && side < 0))
            out.Add(Between(*previous, current, previousSide / (previousSide - side)));
        if (side >= 0) out.Add(current);
        previous = &current;
        previousSide = side;
    }
}

void MaskClip::ClipToMask(const ClipPolygon& in, const MaskShape& mask, ClipPolygon& out) {
    ClipPolygon scratch = in;
    for (int i = 0; i < mask.count && scratch.count >= 3; ++i) {
        ClipToHalfPlane(scratch, mask.points[i], mask.points[(i + 1) % mask.count], true, out);
        scratch = out;
    }
    out = scratch;
}

bool MaskClip::BoundsOverlap(const ClipPolygon& polygon, const MaskShape& mask) {
    Vec2 min = polygon.vertices[0].position, max = min;
    for (int i = 1; i < polygon.count; ++i) {
        const Vec2 p = polygon.vertices[i].position;
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return min.x < mask.max.x && max.x > mask.min.x && min.y < mask.max.y && max.y > mask.min.y;
}

void MaskClip::Emit(const ClipPolygon& piece, ClipSink& sink) {
    if (piece.count >= 3 && std::fabs(piece.SignedArea()) >= kMinPieceArea) sink.Add(piece);
}

void MaskClip::Inside(const ClipPolygon& in, const MaskShape* masks, int maskCount, ClipSink& sink) {
    if (in.count < 3) return;
    ClipPolygon inside;
    for (int k = 0; k < maskCount; ++k) {
        if (!BoundsOverlap(in, masks[k])) continue;
        ClipToMask(in, masks[k], inside);
        // Outside the earlier masks too, so overlaps are drawn once.
        if (inside.count >= 3) OutsideFrom(inside, masks, k, 0, sink);
    }
}

void MaskClip::Outside(const ClipPolygon& in, const MaskShape* masks, int maskCount, ClipSink& sink) {
    OutsideFrom(in, masks, maskCount, 0, sink);
}

// Outside a convex mask is the union over its edges i of "beyond edge i and
// within edges 0..i-1": disjoint pieces, each convex. Each piece then goes on
// to the next mask; masks it does not touch are skipped without a cut.
void MaskClip::OutsideFrom(const ClipPolygon& in, const MaskShape* masks, int maskCount, int first, ClipSink& sink) {
    if (in.count < 3) return;
    int index = first;
    while (index < maskCount && !BoundsOverlap(in, masks[index]))
        ++index;
    if (index == maskCount) {
        Emit(in, sink);
        return;
    }
    const MaskShape& mask = masks[index];
    ClipPolygon remaining = in, beyond, within;
    for (int i = 0; i < mask.count; ++i) {
        const Vec2 a = mask.points[i], b = mask.points[(i + 1) % mask.count];
        ClipToHalfPlane(remaining, a, b, false, beyond);
        OutsideFrom(beyond, masks, maskCount, index + 1, sink);
        ClipToHalfPlane(remaining, a, b, true, within);
        if (within.count < 3) return;
        remaining = within;
    }
    // What is left lies inside this mask.
}

}  // namespace eng
