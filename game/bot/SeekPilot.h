#pragma once
#include "game/bot/ThreatPilot.h"

// Seek behind: never hide (it waits beside the cabinet), keep going for the
// doors. Only when it is close does the bot break off: away from it along
// the floor, or past it on the far side of the floor when it is in the way.
class SeekPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::RoomMonster_Seek; }

private:
    static constexpr float kCloseDistance = 3.5f;
    static constexpr float kLaneWidth = 0.6f;
};
