#include "game/bot/SleeperPilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/bot/MonsterSight.h"
#include "game/furniture/HideCabinet.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

bool SleeperPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (bot.IsPassive(kind_)) return false;
    const Monster* sleeper = Find(room);
    if (!sleeper) return false;
    if (LooksAwake(*sleeper)) return Escape(bot, gamePlay, player, room, *sleeper);
    // Asleep again: out of the cabinet, as the bot would for anything gone.
    if (player.hidden) return false;
    return Pass(bot, player, room, *sleeper);
}

bool SleeperPilot::InReach(const Player& player, const Monster& sleeper) {
    const eng::Vec2 at = sleeper.position();
    const float ratioY = GamePlay::instance() ? GamePlay::instance()->ratioY : 1.8f;
    return std::fabs(player.pos.x - at.x) < kClear && std::fabs(player.pos.y - at.y) * ratioY < kSafeDepth;
}

bool SleeperPilot::Pass(Autopilot& bot, Player& player, const Room& room, const Monster& sleeper) {
    const eng::Vec2 at = sleeper.position();
    const float lane = MonsterSight::FarLane(room, at.y);
    const float dx = player.pos.x - at.x;
    if (dx > kClear) return false;               // past it: on with the room's business
    if (dx < -kApproach - kClear) return false;  // far off yet
    if (InReach(player, sleeper)) {
        // Too close already: straight across, away from its depth.
        bot.Steer({0, player.pos.y > at.y ? 1.0f : -1.0f});
        return true;
    }
    const float toLane = lane - player.pos.y;
    if (std::fabs(toLane) > kLaneSlack) {
        if (dx < -kApproach) {
            bot.WalkTo(player, room, {at.x - kApproach, lane}, {0, 0});
        } else {
            bot.Steer({0, toLane > 0 ? 1.0f : -1.0f});
        }
        return true;
    }
    // Along the lane, keeping to it.
    const eng::Vec2 way{1, eng::Clamp(toLane * 4, -0.5f, 0.5f)};
    bot.Steer(way / way.Length());
    return true;
}

bool SleeperPilot::Escape(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room,
                          const Monster& sleeper) {
    const eng::Vec2 at = sleeper.position();
    const float distance = (at - player.pos).Length();
    if (player.hidden) {
        if (Autopilot::OutOfBreath(room) || distance > kStayHidden) return false;
        bot.Steer({0, 0});
        return true;
    }
    if (HideCabinet* cabinet = Autopilot::NearestFreeCabinet(room, player); cabinet && player.LungHealthy()) {
        const eng::Vec2 c = cabinet->transform().position().xy();
        // Only one it does not have to run past it to reach, and nearer than it.
        const bool past = (at.x - player.pos.x) * (c.x - at.x) > 0;
        if (!past && (c - player.pos).Length() < distance + 1) {
            bot.TakeWhenOffered(gamePlay, player, room, *cabinet);
            return true;
        }
    }
    // No cabinet to hand: away from it along the floor and across it.
    const float away = eng::SignOrOne(player.pos.x - at.x);
    const float across = eng::SignOrOne(player.pos.y - at.y);
    const eng::Vec2 way{away, across * 0.5f};
    bot.Steer(way / way.Length());
    return true;
}
