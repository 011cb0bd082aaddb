#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

// A table sine for the synthesiser, which asks for millions of them at load.
// The phase is in turns (1 = a full cycle), any value.
class SineTable {
public:
    static float Sin(float phase) { return Get()(phase); }
    static float Cos(float phase) { return Get()(phase + 0.25f); }

private:
    SineTable() {
        for (size_t i = 0; i <= kSize; ++i)
            table_[i] = std::sin(2.0f * kPi * float(i) / float(kSize));
    }
    static const SineTable& Get() {
        static const SineTable table;
        return table;
    }
    float operator()(float phase) const {
        float whole = float(int64_t(phase));
        if (whole > phase) whole -= 1.0f;
        const float p = (phase - whole) * float(kSize);
        size_t i = size_t(p);
        if (i >= kSize) i = kSize - 1;
        const float f = p - float(i);
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

    static constexpr size_t kSize = 4096;
    std::array<float, kSize + 1> table_{};
};

}  // namespace eng
