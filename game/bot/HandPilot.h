#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "game/bot/ThreatPilot.h"

class BlackHand;

// A hand sweeping across the way to the door (or, below a trap door, to
// the coins and back): wait short of its line at the front of the room until
// it is far up its sweep and going away, then cross at a run.
class HandPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    // Hiding from a hand that never leaves its line gains nothing.
    bool Faces(EMonster kind) const override { return kind == EMonster::BlackHand; }

private:
    // How far short of its line the bot waits, and how clear it must be.
    static constexpr float kWaitGap = 2.0f;
    static constexpr float kClearDepth = 2.0f;
    static constexpr float kLaneGap = 0.15f;
    // How far beyond the waiting point a hand starts to matter.
    static constexpr float kNoticeGap = 1.5f;
    eng::Ref<BlackHand> watched_;
    float lastY_ = 0;
    float heading_ = 0;
    bool crossing_ = false;
};
