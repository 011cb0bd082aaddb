/*
 * Keeps three bits per key: held, pressed this frame and released this frame. A key tapped within
 * one frame shows both edges though it is no longer held.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/InputSystem.h"

namespace eng {

bool Keyboard::IsDown(SDL_Scancode key) {
    const InputSystem* input = InputSystem::CurrentOrNull();
    return input && input->keyboard().Down(key);
}

bool Keyboard::WasPressedThisFrame(SDL_Scancode key) {
    const InputSystem* input = InputSystem::CurrentOrNull();
    return input && input->keyboard().PressedThisFrame(key);
}

bool Keyboard::WasReleasedThisFrame(SDL_Scancode key) {
    const InputSystem* input = InputSystem::CurrentOrNull();
    return input && input->keyboard().ReleasedThisFrame(key);
}

bool Keyboard::Press(SDL_Scancode key) {
    // The range check must come first, because bitset indexing isn't checked.
    if (!Valid(key) || down_[key]) return false;
    down_[key] = true;
    pressed_[key] = true;
    return true;
}

void Keyboard::Release(SDL_Scancode key) {
    if (!Valid(key) || !down_[key]) return;
    down_[key] = false;
    released_[key] = true;
}

void Keyboard::ReleaseAll() {
    // Adding to released_ instead of assigning keeps the releases already recorded this frame.
    released_ |= down_;
    down_.reset();
}

void Keyboard::BeginFrame() {
    pressed_.reset();
    released_.reset();
}

}  // namespace eng
