#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "game/bot/ThreatPilot.h"

// The blind one in the room: never hide from it (it stays), keep out of its
// reach, as a player who has seen it listen would. When its ripple shows it
// heard the bot, get off that spot and across the floor, then stand still
// while it comes running; near it, walk on along the far side of the floor.
class FigurePilot : public ThreatPilot {
public:
    bool Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) override;
    bool Faces(EMonster kind) const override { return kind == EMonster::RoomMonster_Figure; }

private:
    // Within this of the Figure along the floor the bot takes the far lane.
    static constexpr float kPassDistance = 6;
    // Closer than this it hides when a cabinet is at hand, and stays in
    // until the Figure is farther than the leave distance.
    static constexpr float kHideDistance = 5;
    static constexpr float kLeaveDistance = 6.5f;
    static constexpr float kCabinetReach = 5;
    // Closer than this along the floor, in its lane, the bot backs off.
    static constexpr float kDangerDistance = 3.5f;
    // Closer than this across the floor counts as in its lane.
    static constexpr float kLaneWidth = 0.9f;
    // How far along the floor from the heard spot it gets before keeping still.
    static constexpr float kClearOfSpot = 3;
    // A Figure moving more than this a frame is running.
    static constexpr float kRunningStep = 0.035f;
    static constexpr int64_t kMaxWaitFrames = 300;
    // How near the room's ends backing off stops.
    static constexpr float kEndMargin = 2.5f;
    // Closer than this to the floor's edge leaves no room to step aside.
    static constexpr float kEdgeRoom = 0.35f;

    // What a player learns of it: it hears every 8 units of movement, not
    // steps of 0.02 or less, depth counting 1.8 times.
    static constexpr float kHearDistance = 8;
    static constexpr float kSilentStep = 0.02f;
    static constexpr float kDepthWeight = 1.8f;
    // Its reach, like every monster's, counts depth four times; running,
    // it is got away from within this.
    static constexpr float kReachDepthWeight = 4;
    static constexpr float kEvadeReach = 5;
    // Noise left below which the bot keeps still near it.
    static constexpr float kNoiseMargin = 3;

    // The room it was last seen in, and when the bot came back out of it.
    int32_t figureRoomId_ = -10;
    int64_t backedOutAt_ = -1;
    static constexpr int64_t kWaitOutsideFrames = 240;

    eng::Vec2 lastFigurePos_;
    eng::Vec2 lastPlayerPos_;
    float walked_ = 0;
    // Keeping still lasts at most this long before it goes on regardless.
    static constexpr int64_t kMaxStillFrames = 240;
    int64_t stillSince_ = -1;
    bool running_ = false;
    bool rippleWasPlaying_ = false;
    // The spot it heard the bot at, while the bot is getting away from it.
    bool evading_ = false;
    eng::Vec2 heardAt_;
    int64_t evadingSince_ = 0;
};
