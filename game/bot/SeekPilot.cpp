#include "game/bot/SeekPilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/bot/MonsterSight.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/Room.h"

bool SeekPilot::Act(Autopilot& bot, GamePlay&, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Seek) || player.hidden) return false;
    const Monster* seek = MonsterSight::Visible(room, EMonster::RoomMonster_Seek);
    if (!seek || !MonsterSight::Near(player, *seek, kCloseDistance, 10)) return false;
    const eng::Vec2 at = seek->position();
    const Door* door = room.isTrapRoom() ? nullptr : room.exitDoor.get();
    const float forward =
        door ? eng::SignOrOne(door->transform().position().x - player.pos.x) : eng::SignOrOne(player.pos.x - at.x);
    const bool inTheWay = (at.x - player.pos.x) * forward > 0;
    if (!inTheWay) return false;  // behind: the way to the door is the way away
    const float lane = MonsterSight::FarLane(room, at.y);
    const float toLane = lane - player.pos.y;
    if (std::fabs(player.pos.y - at.y) < kLaneWidth) {
        bot.Steer({0, toLane > 0 ? 1.0f : -1.0f});
        return true;
    }
    const eng::Vec2 way{forward, toLane};
    bot.Steer(way / way.Length());
    return true;
}
