#pragma once
#include <SDL.h>

#include <bitset>

namespace eng {

// Which keys are held, and which went down or up during this frame. Only the
// engine's input layer reads keys (play logic never does): the static
// queries read the current InputSystem's keyboard and answer false without
// one.
class Keyboard {
public:
    static bool IsDown(SDL_Scancode key);
    static bool WasPressedThisFrame(SDL_Scancode key);
    static bool WasReleasedThisFrame(SDL_Scancode key);

    // The state itself, kept by the InputSystem.
    bool Down(SDL_Scancode key) const { return Valid(key) && down_[key]; }
    bool PressedThisFrame(SDL_Scancode key) const { return Valid(key) && pressed_[key]; }
    bool ReleasedThisFrame(SDL_Scancode key) const { return Valid(key) && released_[key]; }
    // False when the key was already down (nothing changed).
    bool Press(SDL_Scancode key);
    void Release(SDL_Scancode key);
    void ReleaseAll();
    // Starts a frame: forgets this frame's presses and releases.
    void BeginFrame();

private:
    static bool Valid(SDL_Scancode key) { return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES; }
    std::bitset<SDL_NUM_SCANCODES> down_;
    std::bitset<SDL_NUM_SCANCODES> pressed_;
    std::bitset<SDL_NUM_SCANCODES> released_;
};

}  // namespace eng
