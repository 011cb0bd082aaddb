#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider;

// The result of a line or box cast. Reads as false when nothing was hit.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;          // the contact point on the collider's surface
    Vec2 normal;         // the collider's surface normal there
    Vec2 centroid;       // where the cast's centre was at the contact
    float distance = 0;  // how far the cast's centre travelled
    float fraction = 0;  // distance over the cast's length (0 for an endless ray)

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
