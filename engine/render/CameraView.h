#pragma once
#include "engine/core/Math.h"

namespace eng {

// What an orthographic 2D camera sees. World: units, x right, y up. Screen:
// pixels of the viewport, origin top-left, y down.
struct CameraView {
    static constexpr float kDefaultOrthoSize = 5.4f;

    Vec2 position;                        // world point at the viewport's centre
    float orthoSize = kDefaultOrthoSize;  // half the visible height, in world units
    Vec2Int viewport;                     // pixels

    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // Half the visible width and height, in world units.
    Vec2 HalfExtents() const;
};

}  // namespace eng
