#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

// The hiss climbing behind the character: turn round at once to face what
// makes it, once per wind-up, then carry on. When the Screech is let come,
// the bot plays a careless player instead: one who dawdles before the door
// of each quiet room and never looks behind.
class ScreechPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;

private:
    bool Dawdle(Autopilot& bot, const Player& player, const Room& room);

    // Frames of dawdling before a door, once a room, and how near it.
    static constexpr int64_t kDawdleFrames = 720;
    static constexpr eng::Vec2 kDawdleReach{2.8f, 4.0f};
    int32_t dawdledIn_ = -1;
    int64_t dawdleUntil_ = -1;
    // Frames of pushing the other way: enough for the character to turn.
    static constexpr int64_t kTurnFrames = 4;
    bool hearing_ = false;
    int64_t turnUntil_ = -1;
    int32_t turnTo_ = 0;
};
