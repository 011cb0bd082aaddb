#pragma once
#include "game/bot/ThreatPilot.h"

// The blind one in the room: never hide from it (it stays), keep out of its
// reach. While it is near, walk on along the far side of the floor from it;
// when it comes running, get across the floor out of its way.
class FigurePilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::RoomMonster_Figure; }

private:
    // Within this of the Figure along the floor the bot takes the far lane.
    static constexpr float kPassDistance = 4.5f;
    // Closer than this across the floor counts as in its lane.
    static constexpr float kLaneWidth = 0.8f;
};
