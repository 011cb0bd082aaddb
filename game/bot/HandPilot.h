#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/bot/ThreatPilot.h"

class BlackHand;

// A hand sweeping across the way to the door: wait short of its line at
// the front of the room until it is far up its sweep and going away, then
// cross at a run.
class HandPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;

private:
    // How far short of its line the bot waits, and how clear it must be.
    static constexpr float kWaitGap = 2.0f;
    static constexpr float kClearDepth = 2.0f;
    static constexpr float kLaneGap = 0.15f;
    eng::Ref<BlackHand> watched_;
    float lastY_ = 0;
    float heading_ = 0;
    bool crossing_ = false;
};
