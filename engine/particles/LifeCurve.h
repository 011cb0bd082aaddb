#pragma once
#include <vector>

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

// Checks keys read from data: at most kMaxKeys, t within 0..1 and rising.
template <class K>
void CheckLifeKeys(const std::vector<K>& keys, size_t maxKeys, ReadContext& ctx) {
    if (keys.size() > maxKeys) ctx.Fail("at most " + std::to_string(maxKeys) + " keys");
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string which = "key " + std::to_string(i) + ": ";
        if (keys[i].t < 0 || keys[i].t > 1) ctx.Fail(which + "t must be within 0..1");
        if (i > 0 && keys[i].t < keys[i - 1].t) ctx.Fail(which + "t comes before the previous key's");
    }
}

}  // namespace eng
