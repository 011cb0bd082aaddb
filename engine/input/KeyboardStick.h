#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace eng {

class Keyboard;

// The keyboard's stand-in for the on-screen joystick: WASD or the arrows
// push it fully in their direction (x right, y up; diagonals have length
// 1 too, opposite keys cancel). An input script's `stick` steps drive the
// same stick and take over from the keys while they last. The game's
// joystick reads Direction() and uses it when it is not zero.
class KeyboardStick {
public:
    // The current InputSystem's stick; zero without one.
    static Vec2 Direction();

    // From the keys alone.
    static Vec2 FromKeys(const Keyboard& keyboard);

    // The stick as the InputSystem keeps it.
    Vec2 Current(const Keyboard& keyboard) const { return scripted_ ? *scripted_ : FromKeys(keyboard); }
    // A scripted direction for this frame (made unit length; zero stays
    // zero), or none to hand back to the keys.
    void SetScripted(std::optional<Vec2> direction);

private:
    std::optional<Vec2> scripted_;
};

}  // namespace eng
