#pragma once
#include <cstdint>

#include "game/bot/ThreatPilot.h"

class Monster;

// The one that drops from the ceiling: while it is down in the room and
// near, get into a cabinet and stay there until it has risen out of sight;
// far from it, or with the door a few steps off, keep going.
class YogaPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::RoomMonster_Yogi; }

private:
    // A picture lower than this above its ground point is on screen.
    static constexpr float kInSight = 10;
    // Nearer than this along the floor, a yoga master on the floor is a danger.
    static constexpr float kDangerDistance = 6.5f;
    // The door this near with the yoga master farther than it: run for it.
    static constexpr float kDoorDash = 3.5f;
    // A cabinet farther than this is no refuge.
    static constexpr float kCabinetReach = 6;

    static const Monster* Find(const Room& room);
};
