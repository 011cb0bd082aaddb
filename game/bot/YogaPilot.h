#pragma once
#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

class Monster;

// The one that drops from the ceiling. It is slower than a person and
// harmless while it falls and stands getting its bearings, so the bot keeps
// going: past it along the far side of the floor while it stands, away from
// it when it is behind. Only when it runs at the bot from ahead does the bot
// get into a cabinet on its own side, and it stays in until it has risen
// out of sight.
class YogaPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::RoomMonster_Yogi; }

private:
    // A picture lower than this above its ground point is on screen.
    static constexpr float kInSight = 10;
    // Running at the bot from ahead and nearer than this: hide.
    static constexpr float kDangerDistance = 5;
    // Nearer than this ahead, the bot keeps to the far side of the floor.
    static constexpr float kPassDistance = 7;
    // Behind the bot by less than this along the floor and within this across, it is still close.
    static constexpr float kBehindClear = 3.5f;
    static constexpr float kLaneClear = 1.2f;
    // A cabinet farther than this is no refuge.
    static constexpr float kCabinetReach = 5;
    // Moving more than this a frame is running.
    static constexpr float kRunningStep = 0.01f;

    static const Monster* Find(const Room& room);

    eng::Vec2 lastPos_;
    bool running_ = false;
};
