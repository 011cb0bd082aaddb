/*
 * Turns held keys or a script's direction into a stick vector of length 1 or 0.
 */
#include "engine/input/KeyboardStick.h"

#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"

namespace eng {
namespace {

Vec2 UnitOrZero(Vec2 v) {
    const float length = v.Length();
    // The length test avoids dividing zero by zero; (1, 1) becomes about (0.71, 0.71), so
    // diagonals aren't faster.
    return length > 0 ? v / length : Vec2{0, 0};
}

float Axis(const Keyboard& keyboard, SDL_Scancode negative1, SDL_Scancode negative2, SDL_Scancode positive1,
           SDL_Scancode positive2) {
    const bool negative = keyboard.Down(negative1) || keyboard.Down(negative2);
    const bool positive = keyboard.Down(positive1) || keyboard.Down(positive2);
    // Opposite keys cancel to 0, and two keys for the same side count once.
    return float(positive) - float(negative);
}

}  // namespace

Vec2 KeyboardStick::Direction() {
    const InputSystem* input = InputSystem::CurrentOrNull();
    return input ? input->stick().Current(input->keyboard()) : Vec2{0, 0};
}

Vec2 KeyboardStick::FromKeys(const Keyboard& keyboard) {
    const float x = Axis(keyboard, SDL_SCANCODE_A, SDL_SCANCODE_LEFT, SDL_SCANCODE_D, SDL_SCANCODE_RIGHT);
    const float y = Axis(keyboard, SDL_SCANCODE_S, SDL_SCANCODE_DOWN, SDL_SCANCODE_W, SDL_SCANCODE_UP);
    return UnitOrZero({x, y});
}

void KeyboardStick::SetScripted(std::optional<Vec2> direction) {
    // A scripted (0, 0) stays a set value, distinct from nullopt, which means no script direction.
    scripted_ = direction ? std::optional<Vec2>(UnitOrZero(*direction)) : std::nullopt;
}

}  // namespace eng
