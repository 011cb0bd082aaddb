#pragma once
#include <vector>

#include "engine/particles/LifeKeys.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// A multiplier over a particle's life: keys at life fractions t in 0..1,
// joined by straight lines, flat past the ends. No keys means 1 throughout.
// In data: [{"t": 0, "value": 1}, {"t": 1, "value": 0}]; t must rise.
class LifeCurve {
public:
    struct Key {
        float t = 0;
        float value = 1;
        static constexpr auto fields = std::tuple{
            Field{"t", &Key::t},
            Field{"value", &Key::value},
        };
    };
    static constexpr size_t kMaxKeys = 8;

    std::vector<Key> keys;

    float Evaluate(float t) const;
    // The largest value the curve takes (1 without keys).
    float Max() const;
};

template <>
struct FieldIO<LifeCurve> {
    static void Read(const Json& j, LifeCurve& out, ReadContext& ctx);
};

}  // namespace eng
