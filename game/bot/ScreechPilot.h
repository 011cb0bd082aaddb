#pragma once
#include <cstdint>
#include <vector>

#include "game/audio/ThreatHearing.h"
#include "game/bot/ThreatPilot.h"

// The hiss climbing behind the character: turn round at once to face what
// makes it, once per wind-up, then carry on.
class ScreechPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;

private:
    // Frames of pushing the other way: enough for the character to turn.
    static constexpr int64_t kTurnFrames = 4;
    bool hearing_ = false;
    int64_t turnUntil_ = -1;
    int32_t turnTo_ = 0;
    std::vector<HeardThreat> heard_;
};
