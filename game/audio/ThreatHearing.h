#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/audio/ThreatSound.h"

// What a listener hears of the warning sounds playing now: which, how loud
// and from which side. The captions and the bot both go by it, so the bot
// knows no more than a player hears.
struct HeardThreat {
    const ThreatSound* sound = nullptr;
    float loudness = 0;  // 0..1 at the listener
    int side = 0;        // -1 left, +1 right, 0 ahead or flat
    eng::Vec2 position;
};

class ThreatHearing {
public:
    // Fills `out` (cleared first), loudest first. No listener: hears nothing positional.
    static void Listen(const ThreatSoundTable& table, std::vector<HeardThreat>& out);
    // "[a roar rushing closer, from the left]"
    static void Caption(const HeardThreat& heard, std::string& out);
};
