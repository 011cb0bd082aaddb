#pragma once
#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

class Monster;

// Spiders out of a drawer: they are slower than a person, and a pounce is
// aimed at where the character is heading a moment ahead, so one that keeps
// running is missed. Near a spider, run away from it, across the floor when
// a wall is close; once they are all well behind, go back to the search.
class SpiderPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::Spider; }

private:
    // Depth counts this much more than the length of the floor.
    static constexpr float kDepthWeight = 2.5f;
    // A spider nearer than this sends the bot running; it runs until every
    // spider is farther than the calm distance.
    static constexpr float kDangerDistance = 3.2f;
    static constexpr float kCalmDistance = 4.5f;
    // How near a room's end the bot turns across the floor instead.
    static constexpr float kEndMargin = 1.5f;

    bool fleeing_ = false;
    float runX_ = 1;
};
