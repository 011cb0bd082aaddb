#pragma once

namespace eng {

// A short buzz: a game controller's rumble or the device's haptic motor, when
// one is present; otherwise nothing. Never fails loudly. Every call is
// counted, played or not, so tests can see the game asked for it.
class Vibration {
public:
    // strength 0..1; durationMs up to 5000.
    static void Vibrate(int durationMs, float strength = 1.0f);

    // Off in headless runs and tests: no hardware is looked for at all.
    static void SetHardwareEnabled(bool enabled);
    // Closes any controller or haptic device opened (the app, at exit).
    static void Shutdown();

    static int calls();
    static int lastDurationMs();
    static float lastStrength();
    static void ResetCounts();
};

}  // namespace eng
