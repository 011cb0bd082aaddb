/*
 * Draws a birth position and a unit heading for a particle from the chosen shape, and checks the
 * shape's settings when they are read from JSON.
 */
#include "engine/particles/EmitterShape.h"

#include <cmath>

namespace eng {
namespace {

Vec2 UnitAt(float degrees) {
    const float radians = degrees * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

// The spread is the full width, half to each side: direction 90 with spread 30 gives 75 to 105
// degrees.
Vec2 SpreadAround(float direction, float spread, Random& random) {
    return UnitAt(direction + random.Range(-spread * 0.5f, spread * 0.5f));
}

}  // namespace

EmitterShape::Spawn EmitterShape::Sample(Random& random) const {
    switch (type) {
        case EmitterShapeType::Point:
            return {{0, 0}, UnitAt(random.Range(0.0f, 360.0f))};
        case EmitterShapeType::Circle: {
            // The square root spreads births evenly over the disc, not bunched at the centre.
            const Vec2 outward = UnitAt(random.Range(0.0f, 360.0f));
            // With radius 1 a draw of 0.25 lands at distance 0.5, so a quarter of the births fall
            // in the inner quarter of the area.
            return {outward * (radius * std::sqrt(random.Value())), outward};
        }
        case EmitterShapeType::Box: {
            const Vec2 at{random.Range(-0.5f, 0.5f) * size.x, random.Range(-0.5f, 0.5f) * size.y};
            return {at, SpreadAround(direction, angle, random)};
        }
        case EmitterShapeType::Cone:
            return {{0, 0}, SpreadAround(direction, angle, random)};
    }
    return {};
}

void FieldIO<EmitterShape>::Read(const Json& j, EmitterShape& out, ReadContext& ctx) {
    ReadFields(j, out, ctx);
    auto refuse = [&ctx](const char* field, const char* what) {
        ctx.PushField(field);
        ctx.Fail(what);
    };
    // These checks apply whatever the type, so a Point with a negative radius is refused too.
    if (out.radius < 0) refuse("radius", "must not be negative");
    if (out.size.x < 0 || out.size.y < 0) refuse("size", "must not be negative");
    if (out.angle < 0 || out.angle > 360) refuse("angle", "must be within 0..360");
}

}  // namespace eng
