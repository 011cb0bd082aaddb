#pragma once
#include <cstdint>

#include "game/bot/ThreatPilot.h"

// Flickering lamps or the run sound: get into a cabinet at once and stay
// there while it is heard, as long as the breath lasts.
class RushPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;

private:
    // How long after the last warning sound the bot still keeps hidden.
    static constexpr int64_t kCalmFrames = 90;
    int64_t lastWarning_ = -100000;
};
