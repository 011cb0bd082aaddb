#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/particles/LifeKeys.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// A colour (alpha included) that multiplies a particle's start colour over
// its life: keys at life fractions t in 0..1 joined by straight lines, flat
// past the ends. No keys means white throughout.
// In data: [{"t": 0, "color": "#ffd27a"}, {"t": 1, "color": [1, 0.3, 0, 0]}].
class LifeGradient {
public:
    struct Key {
        float t = 0;
        Color color;
        static constexpr auto fields = std::tuple{
            Field{"t", &Key::t},
            Field{"color", &Key::color},
        };
    };
    static constexpr size_t kMaxKeys = 8;

    std::vector<Key> keys;

    Color Evaluate(float t) const;
};

template <>
struct FieldIO<LifeGradient> {
    static void Read(const Json& j, LifeGradient& out, ReadContext& ctx);
};

}  // namespace eng
