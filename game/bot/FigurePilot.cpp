#include "game/bot/FigurePilot.h"

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "game/bot/Autopilot.h"
#include "game/bot/MonsterSight.h"
#include "game/monsters/figure/Figure.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/Room.h"

bool FigurePilot::Act(Autopilot& bot, GamePlay&, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Figure) || player.hidden || room.isTrapRoom()) return false;
    const auto* figure = dynamic_cast<const Figure*>(MonsterSight::Visible(room, EMonster::RoomMonster_Figure));
    if (!figure) {
        evading_ = false;
        return false;
    }
    const eng::Vec2 at = figure->position();
    running_ = (at - lastFigurePos_).Length() > kRunningStep;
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
    const float sideways = eng::SignOrOne(player.pos.y - at.y);
    const float dx = std::fabs(at.x - player.pos.x);
    const float dy = std::fabs(player.pos.y - at.y);
    if (dx < kDangerDistance && dy < kLaneWidth) {
        // Within a leap of it: away along the floor and across, at once.
        const eng::Vec2 way{away, sideways};
        bot.Steer(way / way.Length());
        return true;
    }
    if (evading_) {
        if (running_ && bot.frame() - evadingSince_ < kMaxWaitFrames && std::fabs(player.pos.x - heardAt_.x) > 1.5f) {
            bot.Steer({0, 0});  // silent while it runs to where it heard
            return true;
        }
        evading_ = running_ && bot.frame() - evadingSince_ < kMaxWaitFrames;
    }
    if (!MonsterSight::Near(player, *figure, kPassDistance, 10)) return false;
    // Near it, the bot goes on towards the door along the edge of the floor
    // on its own side of the Figure, and crosses over only well clear of it.
    float forward = away;
    if (const Door* door = room.exitDoor.get()) forward = eng::SignOrOne(door->transform().position().x - player.pos.x);
    const float edge = MonsterSight::FarLane(room, sideways > 0 ? -100.0f : 100.0f);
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
