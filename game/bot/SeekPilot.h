#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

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
    // The way, of a few tried, whose worst distance to the Seek over the next
    // moments is largest, with a little pull towards `goal`.
    eng::Vec2 SafestWay(const Player& player, const Room& room, eng::Vec2 seek, eng::Vec2 seekVelocity,
                        float goal) const;
    // Where a hand in the room will be `t` seconds on, from how it moves.
    bool InHandsWay(eng::Vec2 at, float t) const;
    void WatchHand(const Room& room, float dt);

    // Closer than this (depth weighted as its reach is) the bot gets away.
    static constexpr float kCloseDistance = 4.5f;
    // The same with a hand across the way to the door.
    static constexpr float kCloseToHand = 9;
    // Its reach counts depth four times.
    static constexpr float kDepthWeight = 4;
    // What a player sees of the character: it runs this fast along the floor
    // at the front, half that across, and slower towards the back.
    static constexpr float kRunSpeed = 4;
    static constexpr float kCrossSpeed = 2;
    static constexpr int kWays = 24;
    // How it runs, as a player soon learns.
    static constexpr float kSeekSpeed = 3.4f;
    static constexpr float kSeekDepthSlowdown = 1.8f;
    // Each way is followed this far ahead, in steps of this many seconds.
    static constexpr int kSteps = 12;
    static constexpr float kStep = 0.1f;
    // Farther than this from it is as good as any distance.
    static constexpr float kSafeEnough = 3;
    // Distance to the goal's side worth a unit of distance from the Seek.
    static constexpr float kGoalPull = 0.3f;

    // A hand that grabs whatever walks into its line: its half reach along
    // and across the floor, with the character's own half size.
    static constexpr eng::Vec2 kHandReach{1.0f, 1.8f};

    eng::Vec2 lastAt_;
    bool handSeen_ = false;
    eng::Vec2 handAt_;
    eng::Vec2 handVelocity_;
    int64_t lastFrame_ = -10;
    eng::Vec2 velocity_;
};
