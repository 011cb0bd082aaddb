#pragma once
#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

class Eyes;

// The glowing area under the hovering eyes burns whoever faces its way
// inside it: the bot walks round it along the free strip of floor and, if
// caught inside, turns its back on the eyes' way as it steps out. It never
// hides from them (a cabinet may stand in the glow).
class EyesPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;

    // The glow as seen, grown by the character's half size and a step.
    static void Area(const Eyes& eyes, eng::Vec2& min, eng::Vec2& max);

private:
    static constexpr eng::Vec2 kMargin{0.6f, 0.35f};
    static constexpr float kLaneGap = 0.1f;
};
