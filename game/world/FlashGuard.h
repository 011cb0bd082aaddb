#pragma once

// The player's "reduce flashing" setting: with it, at most three flashes,
// flickers or thunder strikes light up in any one second, and each is
// dimmer. Without it the game flashes as designed.
class FlashGuard {
public:
    static constexpr const char* kSettingKey = "reduce_flashing";
    static constexpr int kMaxPerSecond = 3;

    static bool Reduced();
    static void SetReduced(bool reduced);
    // Whether a flash may light up now; counts it when it may.
    static bool Allow();
    // How bright a flash of the given strength shows.
    static float Brightness(float strength);
    // Forgets the flashes counted so far (a new run, tests).
    static void Reset();
};
