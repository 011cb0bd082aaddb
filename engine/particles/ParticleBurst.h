#pragma once
#include "engine/scene/Field.h"

namespace eng {

// `count` particles at once, `time` seconds into each cycle of the emitter.
struct ParticleBurst {
    float time = 0;
    int count = 10;

    static constexpr auto fields = std::tuple{
        Field{"time", &ParticleBurst::time},
        Field{"count", &ParticleBurst::count},
    };
};

}  // namespace eng
