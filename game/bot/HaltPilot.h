#pragma once
#include <cstdint>

#include "engine/scene/Ref.h"
#include "game/bot/ThreatPilot.h"

class Halt;

// The spectre gliding in front, barring the way to the door: turn away and
// run from it until it vanishes and stands behind, face the door and let it
// glide close, then outrun it to the door before it gets far enough behind
// to come round in front again.
class HaltPilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::RoomMonster_Halt; }

private:
    // How close behind it may come before the dash to the door; its reach
    // is about 1.1 across.
    static constexpr float kLetClose = 1.8f;
    // Half the width of what the camera shows.
    static constexpr float kHalfView = 9.6f;
    // A door this much nearer than the spectre is reached first.
    static constexpr float kDoorMargin = 1.5f;
    // How far inside the floor's edge it rounds the spectre.
    static constexpr float kLaneGap = 0.15f;
    // How far behind it must fall before the bot leaves that depth.
    static constexpr float kClearBehind = 2.0f;
    eng::Ref<Halt> watched_;
    bool dashing_ = false;
    // The depth it rounds the spectre at, once chosen (0: none).
    float laneY_ = 0;
};
