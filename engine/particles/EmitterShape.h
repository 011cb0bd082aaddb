#pragma once
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"
#include "engine/time/Random.h"

namespace eng {

// Where particles are born and which way they set off, in the emitter's
// own axes (degrees counter-clockwise from +x; 90 is up).
//   Point:  at the origin, flying off in any direction.
//   Circle: anywhere inside `radius`, flying outward from the centre.
//   Box:    anywhere inside `size` (centred), flying along `direction`
//           spread over `angle` degrees in all (360 = any way).
//   Cone:   at the origin, flying along `direction` spread over `angle`.
enum class EmitterShapeType { Point, Circle, Box, Cone };

template <>
struct EnumInfo<EmitterShapeType> {
    static constexpr std::pair<std::string_view, EmitterShapeType> values[] = {
        {"Point", EmitterShapeType::Point},
        {"Circle", EmitterShapeType::Circle},
        {"Box", EmitterShapeType::Box},
        {"Cone", EmitterShapeType::Cone},
    };
};

struct EmitterShape {
    EmitterShapeType type = EmitterShapeType::Point;
    float radius = 0.5f;
    Vec2 size{1, 1};
    float angle = 30;
    float direction = 90;

    static constexpr auto fields = std::tuple{
        Field{"type", &EmitterShape::type},           Field{"radius", &EmitterShape::radius},
        Field{"size", &EmitterShape::size},           Field{"angle", &EmitterShape::angle},
        Field{"direction", &EmitterShape::direction},
    };

    struct Spawn {
        Vec2 position;
        Vec2 direction;  // unit length
    };
    Spawn Sample(Random& random) const;
};

// Refuses negative sizes and spreads outside 0..360.
template <>
struct FieldIO<EmitterShape> {
    static void Read(const Json& j, EmitterShape& out, ReadContext& ctx);
};

}  // namespace eng
