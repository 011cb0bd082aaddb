#include "game/bot/FigurePilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/bot/MonsterSight.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/Room.h"

bool FigurePilot::Act(Autopilot& bot, GamePlay&, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Figure) || player.hidden || room.isTrapRoom()) return false;
    const Monster* figure = MonsterSight::Visible(room, EMonster::RoomMonster_Figure);
    if (!figure || !MonsterSight::Near(player, *figure, kPassDistance, 10)) return false;
    const eng::Vec2 at = figure->position();
    const float lane = MonsterSight::FarLane(room, at.y);
    const float toLane = lane - player.pos.y;
    // Towards the exit door, or away from the Figure when there is none to go to.
    float forward = eng::SignOrOne(player.pos.x - at.x);
    if (const Door* door = room.exitDoor.get()) forward = eng::SignOrOne(door->transform().position().x - player.pos.x);
    const bool inItsLane = std::fabs(player.pos.y - at.y) < kLaneWidth;
    const bool ahead = (at.x - player.pos.x) * forward > 0;
    if (inItsLane && ahead) {
        // Across first: walking on would take it into the Figure's reach.
        bot.Steer({0, toLane > 0 ? 1.0f : -1.0f});
        return true;
    }
    if (std::fabs(toLane) < 0.1f || !ahead) {
        bot.Steer({forward, 0});
        return true;
    }
    const eng::Vec2 way{forward, toLane * 2};
    bot.Steer(way / way.Length());
    return true;
}
