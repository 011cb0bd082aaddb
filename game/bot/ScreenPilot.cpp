/*
 * Maps the screen on top to at most one accepted button press per call. Run returns true while a
 * fade plays or a known screen is up, which tells the caller that the frame is taken.
 */
#include "game/bot/ScreenPilot.h"

#include "engine/input/KeyButtons.h"
#include "engine/scene/GameObject.h"
#include "engine/services/LocalAdNetwork.h"
#include "game/ui/ChangeSceneEffect.h"
#include "game/ui/ScreenOnTop.h"
#include "game/world/GamePlay.h"

bool ScreenPilot::PressOnce(const char* button, int64_t frame) {
    // A person taps, waits to see what happened, and taps again if needed.
    if (frame - lastPress_ < 30) return false;
    // Only an accepted press starts the 30-frame wait, so a refused one can be followed by another
    // button at once.
    if (!eng::KeyButtons::Press(button)) return false;
    lastPress_ = frame;
    return true;
}

bool ScreenPilot::Run(int64_t frame) {
    eng::Runtime& runtime = eng::Runtime::Current();
    if (const auto* fade = runtime.FindObjectOfType<ChangeSceneEffect>(); fade && fade->playing()) return true;
    const std::string screen = ScreenOnTop();
    if (screen == "ad") {
        // Watched to the end: a rewarded ad closed early grants nothing.
        const eng::LocalAdNetwork* network = eng::LocalAdNetwork::Current();
        if (network && network->showing() && network->showing()->completed) PressOnce("ad-close", frame);
        return true;
    }
    if (screen == "consent") {
        PressOnce("consent-decline", frame);
        return true;
    }
    if (screen == "death") {
        // A refused revive falls through to playagain in the same frame; during the wait after a
        // press, both are held back.
        if (!PressOnce("revive", frame)) PressOnce("playagain", frame);
        return true;
    }
    if (screen == "booster") {
        PressOnce("close", frame);
        return true;
    }
    // These three are waited out without a press; any other name gives the frame back.
    return screen == "end" || screen == "paused" || screen == "settings";
}
