#include "game/bot/FigurePilot.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/bot/Autopilot.h"
#include "game/bot/Evasion.h"
#include "game/bot/MonsterSight.h"
#include "game/furniture/HideCabinet.h"
#include "game/monsters/figure/Figure.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/Room.h"

bool FigurePilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (room.isTrapRoom()) return false;
    const auto* figure = dynamic_cast<const Figure*>(MonsterSight::Visible(room, EMonster::RoomMonster_Figure));
    if (bot.IsPassive(EMonster::RoomMonster_Figure)) {
        // Let it come: up to it, loud enough to be heard.
        if (!figure || player.hidden) return false;
        bot.WalkTo(player, room, figure->position(), {0, 0});
        return true;
    }
    if (!figure) {
        evading_ = false;
        // Backed out of its room: a while out here before trying again,
        // so as not to walk back in beside it.
        if (room.roomId + 1 == figureRoomId_ && !player.goingThroughDoor) {
            if (backedOutAt_ < 0) backedOutAt_ = bot.frame();
            if (bot.frame() - backedOutAt_ < kWaitOutsideFrames) {
                bot.Steer({0, 0});
                return true;
            }
        }
        return false;
    }
    figureRoomId_ = room.roomId;
    backedOutAt_ = -1;
    const eng::Vec2 at = figure->position();
    // Its own noise since the Figure last heard it, as a player would count
    // their steps once they have seen how far it hears.
    if (rippleWasPlaying_ == false && figure->stepVisualPS && figure->stepVisualPS->isPlaying()) walked_ = 0;
    eng::Vec2 step = player.pos - lastPlayerPos_;
    step.y *= kDepthWeight;
    lastPlayerPos_ = player.pos;
    if (!player.hidden && step.Length() > kSilentStep && step.Length() < 1) walked_ += step.Length();
    // It cannot find what it cannot hear: in a cabinet while it is close by.
    if (player.hidden) {
        if (Autopilot::OutOfBreath(room) || !MonsterSight::Near(player, *figure, kLeaveDistance, 10)) return false;
        bot.Steer({0, 0});
        return true;
    }
    if (MonsterSight::Near(player, *figure, kHideDistance, 10) && player.LungHealthy()) {
        HideCabinet* cabinet = Autopilot::NearestFreeCabinet(room, player);
        const float cabinetX = cabinet ? cabinet->transform().position().x : 0;
        // Not one it would have to walk past the Figure to reach.
        const bool past = cabinet && (at.x - player.pos.x) * (cabinetX - at.x) > 0;
        // Nor one across its lane while it is close along the floor: the
        // walk there passes within its reach.
        const float cabinetY = cabinet ? cabinet->transform().position().y : 0;
        const bool acrossItsLane =
            cabinet && (at.y - player.pos.y) * (cabinetY - at.y) > 0 &&
            (std::fabs(at.x - player.pos.x) < kDangerDistance || std::fabs(at.x - cabinetX) < kDangerDistance);
        if (cabinet && !past && !acrossItsLane && std::fabs(cabinetX - player.pos.x) < kCabinetReach) {
            bot.TakeWhenOffered(gamePlay, player, room, *cabinet);
            return true;
        }
    }
    running_ = (at - lastFigurePos_).Length() > kRunningStep;
    const eng::Vec2 previous = lastFigurePos_;
    lastFigurePos_ = at;

    // The ripple on the floor: it heard the bot there.
    const eng::ParticleSystem* ripple = figure->stepVisualPS.get();
    const bool rippling = ripple && ripple->isPlaying();
    if (rippling && !rippleWasPlaying_) {
        evading_ = true;
        heardAt_ = ripple->transform().position().xy();
        evadingSince_ = bot.frame();
    }
    rippleWasPlaying_ = rippling;

    float away = eng::SignOrOne(player.pos.x - at.x);
    // Backing off never takes it out through a door at the room's ends.
    const eng::Vec2 limits = room.limitX(player.pos.y);
    if ((away < 0 && player.pos.x < limits.x + kEndMargin) || (away > 0 && player.pos.x > limits.y - kEndMargin))
        away = 0;
    // Across the floor away from it, never through its lane.
    float sideways = eng::SignOrOne(player.pos.y - at.y);
    // Pressed against the wall or the front edge on its side: over to the other.
    const float ownEdge = MonsterSight::FarLane(room, sideways > 0 ? -100.0f : 100.0f);
    if (std::fabs(ownEdge - player.pos.y) < kEdgeRoom && std::fabs(at.y - player.pos.y) < kLaneWidth)
        sideways = -sideways;
    const float dx = std::fabs(at.x - player.pos.x);
    const float dy = std::fabs(player.pos.y - at.y);
    if ((running_ && Evasion::Reach(player.pos - at, kReachDepthWeight) < kEvadeReach) ||
        (dx < kDangerDistance && dy < kLaneWidth)) {
        // Close to it, or near where it comes running to: whichever way
        // (keeping still among them) stays out of its reach longest.
        Evasion::Chaser chaser;
        chaser.at = at;
        chaser.goesToSpot = evading_;
        chaser.spot = heardAt_;
        chaser.velocity = (at - previous) / std::max(eng::Time::Current().deltaTime(), 1e-3f);
        chaser.speed = chaser.velocity.Length();
        chaser.depthSlowdown = kDepthWeight;
        chaser.depthWeight = kReachDepthWeight;
        chaser.stillHelps = true;
        bot.Steer(Evasion::SafestWay(player, room, chaser, 0));
        return true;
    }
    if (evading_ && bot.frame() - evadingSince_ < kMaxWaitFrames) {
        const float fromSpot = player.pos.x - heardAt_.x;
        if (std::fabs(fromSpot) < kClearOfSpot) {
            // Off the spot it runs to: on towards the door, unless it comes from there.
            float along = eng::SignOrOne(fromSpot);
            if (const Door* door = room.exitDoor.get())
                along = eng::SignOrOne(door->transform().position().x - player.pos.x);
            if ((at.x - player.pos.x) * along > 0 && dx < kPassDistance) along = -along;
            bot.Steer({along, 0});
            return true;
        }
        if (running_) {
            bot.Steer({0, 0});  // silent while it runs to where it heard
            return true;
        }
        evading_ = false;
    }
    if (!MonsterSight::Near(player, *figure, kPassDistance, 10)) return false;
    if (walked_ > kHearDistance - kNoiseMargin) {
        // A few more steps would be heard: still until it goes, for a while.
        if (stillSince_ < 0) stillSince_ = bot.frame();
        if (bot.frame() - stillSince_ < kMaxStillFrames) {
            bot.Steer({0, 0});
            return true;
        }
    } else {
        stillSince_ = -1;
    }
    // Near it, the bot goes on towards the door along the edge of the floor
    // on its own side of the Figure, and crosses over only well clear of it.
    float forward = away;
    if (const Door* door = room.exitDoor.get()) forward = eng::SignOrOne(door->transform().position().x - player.pos.x);
    const float edge = ownEdge;
    if (dy < kLaneWidth) {
        const float toLane = MonsterSight::FarLane(room, at.y) - player.pos.y;
        bot.Steer({0, toLane > 0 ? 1.0f : -1.0f});
        return true;
    }
    const float toEdge = edge - player.pos.y;
    const eng::Vec2 way{forward, std::fabs(toEdge) < 0.1f ? 0 : toEdge};
    bot.Steer(way / way.Length());
    return true;
}
