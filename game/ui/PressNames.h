#pragma once
#include <string_view>

// Every button name a press step of an input script may use: the shortcuts
// the game's buttons carry in content. A new button's name goes here, and
// only here.
struct PressNames {
    static constexpr std::string_view kAll[] = {
        "play",      "interact",  "settings",        "close",           "home",       "revive",
        "playagain", "ad-close",  "consent-accept",  "consent-decline", "flashlight", "lockpick",
        "vitamin",   "booster-1", "booster-2",       "booster-3",       "freecoins",  "music",
        "sfx",       "vibration", "reduce-flashing", "captions",        "analytics",
    };
};
