#pragma once
#include "engine/core/Math.h"

namespace eng {

// Pointer ids: each finger is its own pointer, numbered from 0 in the order
// fingers went down (a number is reused once its finger lifts). The mouse,
// buttons pressed by name (keys, input scripts) and scripted taps have
// their own.
constexpr int kMousePointerId = -1;
constexpr int kKeyPointerId = -2;
constexpr int kScriptPointerId = -3;

// What a pointer handler is told. Positions are window pixels of the
// picture the game draws (logical pixels), origin top-left, y down.
struct PointerEventData {
    int pointerId = kMousePointerId;
    Vec2 position;
    Vec2 delta;          // since the pointer's previous event
    Vec2 pressPosition;  // where it went down
};

}  // namespace eng
