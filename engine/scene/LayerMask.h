#pragma once
#include <cstdint>

#include "engine/scene/FieldIO.h"

namespace eng {

// A set of layers, written in scene data as a list of layer names.
struct LayerMask {
    uint32_t bits = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;
};

template <>
struct FieldIO<LayerMask> {
    static void Read(const Json& j, LayerMask& out, ReadContext& ctx);
};

}  // namespace eng
