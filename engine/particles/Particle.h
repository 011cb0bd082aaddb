#pragma once
#include "engine/core/Math.h"

namespace eng {

// One live particle, in its system's simulation space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float startSize = 0.1f;
    float rotation = 0;       // degrees
    float rotationSpeed = 0;  // degrees per second
    Color startColor;

    float LifeFraction() const { return lifetime > 0 ? age / lifetime : 1; }
};

}  // namespace eng
