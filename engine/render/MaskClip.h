#pragma once
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/EnumInfo.h"

namespace eng {

// How a renderer meets the sprite masks in view.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

template <>
struct EnumInfo<SpriteMaskInteraction> {
    static constexpr std::pair<std::string_view, SpriteMaskInteraction> values[] = {
        {"None", SpriteMaskInteraction::None},
        {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
        {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask},
    };
};

struct ClipVertex {
    Vec2 position;
    Vec2 uv;
};

// A convex polygon that lives on the stack, so clipping allocates nothing.
// A quad cut by a few convex masks stays far below the capacity; a vertex
// past it (only numeric noise could make one) is dropped.
struct ClipPolygon {
    static constexpr int kCapacity = 40;
    ClipVertex vertices[kCapacity];
    int count = 0;

    void Add(const ClipVertex& vertex) {
        if (count < kCapacity) vertices[count++] = vertex;
    }
    // Positive for counter-clockwise in a y-up frame (clockwise as seen on screen).
    float SignedArea() const;
};

// A convex outline, wound so that its inside is to the left of every edge.
struct MaskShape {
    static constexpr int kMaxPoints = 16;
    Vec2 points[kMaxPoints];
    int count = 0;
    Vec2 min, max;  // bounds

    // False (and `out` untouched) for fewer than 3 or more than kMaxPoints
    // points, a shape of no area, or one that is not convex. Either winding.
    static bool Make(const Vec2* points, int count, MaskShape& out);
};

// Takes the convex pieces a clip produces.
class ClipSink {
public:
    virtual ~ClipSink() = default;
    virtual void Add(const ClipPolygon& piece) = 0;
};

// Cuts convex polygons (with texture coordinates, interpolated linearly
// along cut edges) by convex masks. Pieces handed to the sink never
// overlap, so translucent art is not drawn twice where masks overlap.
class MaskClip {
public:
    // Keeps the part of `in` left of the line a->b (or right of it).
    static void ClipToHalfPlane(const ClipPolygon& in, Vec2 a, Vec2 b, bool keepLeft, ClipPolygon& out);
    // The part of `in` inside one mask.
    static void ClipToMask(const ClipPolygon& in, const MaskShape& mask, ClipPolygon& out);
    // The parts of `in` inside at least one of the masks.
    static void Inside(const ClipPolygon& in, const MaskShape* masks, int maskCount, ClipSink& sink);
    // The parts of `in` outside every mask.
    static void Outside(const ClipPolygon& in, const MaskShape* masks, int maskCount, ClipSink& sink);

private:
    static bool BoundsOverlap(const ClipPolygon& polygon, const MaskShape& mask);
    static void OutsideFrom(const ClipPolygon& in, const MaskShape* masks, int maskCount, int first, ClipSink& sink);
    static void Emit(const ClipPolygon& piece, ClipSink& sink);
};

}  // namespace eng
