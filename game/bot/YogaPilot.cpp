#include "game/bot/YogaPilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/furniture/HideCabinet.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/Room.h"

const Monster* YogaPilot::Find(const Room& room) {
    for (const auto& ref : room.allMonsters) {
        const Monster* monster = ref.get();
        if (monster && monster->monsterType == EMonster::RoomMonster_Yogi && monster->gameObject().activeInHierarchy())
            return monster;
    }
    return nullptr;
}

bool YogaPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Yogi) || room.isTrapRoom()) return false;
    const Monster* yogi = Find(room);
    if (!yogi) return false;
    const eng::GameObject* picture = yogi->gfx();
    // Risen out of sight: nothing to see, so nothing to hide from.
    const bool down = picture && picture->activeInHierarchy() && picture->transform().localPosition.y < kInSight;
    if (player.hidden) {
        if (!down || Autopilot::OutOfBreath(room)) return false;
        bot.Steer({0, 0});
        return true;
    }
    if (!down) return false;
    const float dx = std::fabs(yogi->position().x - player.pos.x);
    if (dx > kDangerDistance) return false;
    if (const Door* door = room.exitDoor.get()) {
        const float toDoor = door->transform().position().x - player.pos.x;
        const bool yogiAhead = (yogi->position().x - player.pos.x) * toDoor > 0;
        if (!door->locked && std::fabs(toDoor) < kDoorDash && !yogiAhead) return false;
    }
    HideCabinet* cabinet = Autopilot::NearestFreeCabinet(room, player);
    if (!cabinet || !player.LungHealthy()) return false;
    const float cabinetX = cabinet->transform().position().x;
    if (std::fabs(cabinetX - player.pos.x) > kCabinetReach) return false;
    bot.TakeWhenOffered(gamePlay, player, room, *cabinet);
    return true;
}
