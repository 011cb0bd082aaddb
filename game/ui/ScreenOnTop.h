#pragma once
#include <string>

// The panel or screen on top of the play scene, as a player would name it:
// "ad", "consent", "paused" (the settings during a run), "settings",
// "death", "end", "booster", "home" (room 0 with the play button), "play"
// (a run with only the HUD), "loading" (no play scene yet).
std::string ScreenOnTop();
