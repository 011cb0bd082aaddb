#pragma once

// The game's own stored settings beyond sound, music and vibration: each
// an int in the settings store under its key.
class GameSettings {
public:
    static constexpr const char* kReduceFlashing = "reduce_flashing";    // 0 off, 1 on
    static constexpr const char* kCaptions = "captions";                 // 0 off, 1 on
    static constexpr const char* kJoystickSize = "joystick_size";        // 0 small, 1 medium, 2 large
    static constexpr const char* kJoystickSide = "joystick_side";        // 0 left, 1 right
    static constexpr const char* kJoystickOpacity = "joystick_opacity";  // 0 faint, 1 half, 2 solid
    static constexpr const char* kConsentAsked = "consent_asked";        // 1 once answered
    static constexpr float kReducedFlashScale = 0.35f;

    struct Choice {
        const char* key;
        int count;  // values 0..count-1
        int defaultValue;
    };
    static constexpr Choice kChoices[] = {
        {kReduceFlashing, 2, 0}, {kCaptions, 2, 1},        {kJoystickSize, 3, 1},
        {kJoystickSide, 2, 0},   {kJoystickOpacity, 3, 2},
    };

    // A stored value outside its range reads as the default.
    static int Get(const char* key);
    static void Set(const char* key, int value);
    static bool ReduceFlashing() { return Get(kReduceFlashing) == 1; }
    static bool Captions() { return Get(kCaptions) == 1; }
    static const Choice* Find(const char* key);
};
