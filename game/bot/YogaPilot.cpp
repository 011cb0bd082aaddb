#include "game/bot/YogaPilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/bot/MonsterSight.h"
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
    // With the hunter that follows from room to room at its heels, stopping in a cabinet is worse.
    const bool hunted = MonsterSight::Visible(room, EMonster::RoomMonster_Seek) != nullptr;
    const eng::GameObject* picture = yogi->gfx();
    const float height = picture ? picture->transform().localPosition.y : 0;
    // Risen out of sight: nothing to see, so nothing to hide from.
    const bool down = picture && picture->activeInHierarchy() && height < kInSight;
    const eng::Vec2 at = yogi->position();
    running_ = down && height == 0 && (at - lastPos_).Length() > kRunningStep;
    lastPos_ = at;
    if (player.hidden) {
        if (!down || Autopilot::OutOfBreath(room)) return false;
        bot.Steer({0, 0});
        return true;
    }
    const Door* door = room.exitDoor.get();
    if (!down || !door) return false;
    const float forward = eng::SignOrOne(door->transform().position().x - player.pos.x);
    const float ahead = (at.x - player.pos.x) * forward;
    // Beyond the door: the door comes first.
    if (std::fabs(door->transform().position().x - player.pos.x) < std::fabs(at.x - player.pos.x)) return false;
    if (ahead < -0.5f) {
        // Behind and slower: straight on along the floor, fastest, not back into its lane while it is close.
        const float dy = player.pos.y - at.y;
        if (ahead < -kBehindClear || std::fabs(dy) > kLaneClear) return false;
        bot.Steer({forward, 0});
        return true;
    }
    if (ahead < kDangerDistance && !hunted) {
        HideCabinet* cabinet = player.LungHealthy() ? Autopilot::NearestFreeCabinet(room, player) : nullptr;
        const float cabinetX = cabinet ? cabinet->transform().position().x : 0;
        // Not one on its side of the bot.
        const bool past = cabinet && (cabinetX - player.pos.x) * forward > ahead - 1.5f;
        if (cabinet && !past && std::fabs(cabinetX - player.pos.x) < kCabinetReach) {
            bot.TakeWhenOffered(gamePlay, player, room, *cabinet);
            return true;
        }
        if (running_) {
            // Nowhere to hide: back away from it.
            bot.Steer({-forward, 0});
            return true;
        }
    }
    if (ahead > kPassDistance) return false;
    // Standing or falling, or no way but past it: on along the far side of the floor.
    const float lane = MonsterSight::FarLane(room, at.y);
    const float toLane = lane - player.pos.y;
    const eng::Vec2 way{forward, std::fabs(toLane) < 0.1f ? 0 : (toLane > 0 ? 1.0f : -1.0f)};
    bot.Steer(way / way.Length());
    return true;
}
