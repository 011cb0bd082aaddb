/*
 * Plays short rumbles through SDL on the first usable device, opened only when a buzz first needs
 * it. Vibrate records the clamped request in a single static state, then has Probe search once and
 * plays on the controller or, failing that, the haptic device. Shutdown closes what was opened and
 * clears the probe mark, so a later Vibrate searches again. The counters survive Shutdown.
 */
#include "engine/services/Vibration.h"

#include <SDL.h>

#include <algorithm>

namespace eng {
namespace {

struct VibrationState {
    bool hardwareEnabled = true;
    bool probed = false;
    // True only when Probe started the subsystems, so Shutdown leaves alone those that were
    // already running.
    bool ownsSubsystems = false;
    SDL_GameController* controller = nullptr;
    SDL_Haptic* haptic = nullptr;
    int calls = 0;
    int lastDurationMs = 0;
    float lastStrength = 0;
};

VibrationState& State() {
    static VibrationState state;
    return state;
}

constexpr Uint32 kSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;
constexpr int kMaxDurationMs = 5000;

// Looks once for something that can rumble: a game controller first (phones
// and desktops with a pad), then any haptic device.
void Probe(VibrationState& s) {
    // Set before anything can fail, so an unsuccessful search is not repeated on every buzz.
    s.probed = true;
    if (SDL_WasInit(kSubsystems) != kSubsystems) {
        if (SDL_InitSubSystem(kSubsystems) < 0) return;
        s.ownsSubsystems = true;
    }
    for (int i = 0; i < SDL_NumJoysticks() && !s.controller; ++i) {
        if (SDL_IsGameController(i)) s.controller = SDL_GameControllerOpen(i);
    }
    if (s.controller && SDL_GameControllerHasRumble(s.controller)) return;
    // A pad without rumble must be dropped, because Vibrate prefers any controller it finds here
    // over the haptic device.
    if (s.controller) {
        SDL_GameControllerClose(s.controller);
        s.controller = nullptr;
    }
    if (SDL_NumHaptics() > 0) {
        s.haptic = SDL_HapticOpen(0);
        if (s.haptic && SDL_HapticRumbleInit(s.haptic) < 0) {
            SDL_HapticClose(s.haptic);
            s.haptic = nullptr;
        }
    }
}

}  // namespace

void Vibration::Vibrate(int durationMs, float strength) {
    VibrationState& s = State();
    ++s.calls;
    s.lastDurationMs = std::clamp(durationMs, 0, kMaxDurationMs);
    s.lastStrength = std::clamp(strength, 0.0f, 1.0f);
    // The request is already recorded by now; a zero or negative duration or strength never opens
    // a device.
    if (!s.hardwareEnabled || s.lastDurationMs == 0 || s.lastStrength <= 0) return;
    if (!s.probed) Probe(s);
    if (s.controller) {
        // Scales to the full 16-bit motor range, truncating: 0.5 gives 32767.
        const auto level = Uint16(s.lastStrength * 0xFFFF);
        SDL_GameControllerRumble(s.controller, level, level, Uint32(s.lastDurationMs));
    } else if (s.haptic) {
        SDL_HapticRumblePlay(s.haptic, s.lastStrength, Uint32(s.lastDurationMs));
    }
}

void Vibration::SetHardwareEnabled(bool enabled) {
    if (!enabled) Shutdown();
    State().hardwareEnabled = enabled;
}

void Vibration::Shutdown() {
    VibrationState& s = State();
    if (s.controller) SDL_GameControllerClose(s.controller);
    if (s.haptic) SDL_HapticClose(s.haptic);
    s.controller = nullptr;
    s.haptic = nullptr;
    if (s.ownsSubsystems) SDL_QuitSubSystem(kSubsystems);
    s.ownsSubsystems = false;
    s.probed = false;
}

int Vibration::calls() {
    return State().calls;
}
int Vibration::lastDurationMs() {
    return State().lastDurationMs;
}
float Vibration::lastStrength() {
    return State().lastStrength;
}

void Vibration::ResetCounts() {
    State().calls = 0;
    State().lastDurationMs = 0;
    State().lastStrength = 0;
}

}  // namespace eng
