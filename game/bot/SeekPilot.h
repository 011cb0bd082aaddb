#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "game/bot/Evasion.h"
#include "game/bot/ThreatPilot.h"

class Door;

// Seek on its feet: never hide (it only waits beside the cabinet), keep
// going for the doors. While it is far the bot goes about the room as usual;
// once it closes in, the bot picks, each frame, the way that keeps it out of
// reach longest, as a player who has seen it strike would: along the front
// of the floor where the character runs fastest, and past it only across
// the floor's depth, which it barely reaches over.
class SeekPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::RoomMonster_Seek; }

private:
    bool RunForTheDoor(Autopilot& bot, const Player& player, const Room& room, eng::Vec2 seek) const;
    // Seek behind and the open door near: the autopilot's own walk goes through it.
    static bool IntoTheDoorway(const Player& player, const Door& door, eng::Vec2 seek);
    // Where a hand in the room is and how it moves.
    void WatchHand(const Room& room, float dt);

    // Closer than this (depth weighted as its reach is) the bot gets away.
    static constexpr float kCloseDistance = 4.5f;
    // The same with a hand across the way to the door.
    static constexpr float kCloseToHand = 9;
    // Within this of the door along the floor the bot heads into the doorway.
    static constexpr float kDoorApproach = 3;
    // Its reach counts depth four times.
    static constexpr float kDepthWeight = 4;
    // How it runs, as a player soon learns.
    static constexpr float kSeekSpeed = 3.4f;
    static constexpr float kSeekDepthSlowdown = 1.8f;

    // A hand that grabs whatever walks into its line: its half reach along
    // and across the floor, with the character's own half size.
    static constexpr eng::Vec2 kHandReach{1.0f, 1.8f};

    Evasion::Box hand_;
};
