#include "game/bot/SeekPilot.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/bot/Autopilot.h"
#include "game/bot/Evasion.h"
#include "game/bot/MonsterSight.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

void SeekPilot::WatchHand(const Room& room, float dt) {
    const Monster* hand = MonsterSight::Visible(room, EMonster::BlackHand);
    if (!hand) {
        hand_.present = false;
        return;
    }
    const eng::Vec2 at = hand->position();
    hand_.velocity = hand_.present && dt > 0 ? (at - hand_.at) / dt : eng::Vec2{0, 0};
    hand_.at = at;
    hand_.halfSize = kHandReach;
    hand_.present = true;
}

// Seek behind and an open door ahead: along the front of the floor, where
// the character outruns it, and only up to the doorway near the door.
bool SeekPilot::RunForTheDoor(Autopilot& bot, const Player& player, const Room& room, eng::Vec2 seek) const {
    const Door* door = room.isTrapRoom() ? nullptr : room.exitDoor.get();
    if (!door || door->locked || hand_.present) return false;
    const eng::Vec2 doorAt = door->transform().position().xy();
    const float forward = eng::SignOrOne(doorAt.x - player.pos.x);
    if ((seek.x - player.pos.x) * forward > 0 || std::fabs(doorAt.x - player.pos.x) < kDoorApproach) return false;
    const float lane = MonsterSight::FarLane(room, 100.0f);
    const float toLane = eng::Clamp(lane - player.pos.y, -1.0f, 1.0f);
    const eng::Vec2 way{forward, std::fabs(toLane) < 0.05f ? 0 : toLane};
    bot.Steer(way / way.Length());
    return true;
}

bool SeekPilot::IntoTheDoorway(const Player& player, const Door& door, eng::Vec2 seek) {
    const eng::Vec2 doorAt = door.transform().position().xy();
    const float forward = eng::SignOrOne(doorAt.x - player.pos.x);
    return (seek.x - player.pos.x) * forward < 0 && std::fabs(doorAt.x - player.pos.x) < kDoorApproach;
}

bool SeekPilot::Act(Autopilot& bot, GamePlay&, Player& player, const Room& room) {
    if (player.hidden) return false;
    const Monster* seek = MonsterSight::Visible(room, EMonster::RoomMonster_Seek);
    if (bot.IsPassive(EMonster::RoomMonster_Seek)) {
        // Let it come: a runner outpaces it, so the bot stands its ground.
        if (!seek) return false;
        bot.Steer({0, 0});
        return true;
    }
    if (!seek) {
        hand_.present = false;
        return false;
    }
    const eng::Vec2 at = seek->position();
    WatchHand(room, eng::Time::Current().deltaTime());
    const Door* door = room.isTrapRoom() ? nullptr : room.exitDoor.get();
    const float goal =
        door ? eng::SignOrOne(door->transform().position().x - player.pos.x) : eng::SignOrOne(player.pos.x - at.x);
    // A hand across the way cannot be waited out with Seek coming: the bot
    // keeps clear of both from farther off, and crosses when the hand allows.
    const bool handAhead = hand_.present && (hand_.at.x - player.pos.x) * goal > -kHandReach.x;
    const float close = handAhead ? kCloseToHand : kCloseDistance;
    // Near an open door with Seek behind, the doorway is the way out: the
    // dodge would only keep the character against the wall beside it.
    if (door && !door->locked && !handAhead && IntoTheDoorway(player, *door, at)) return false;
    if (Evasion::Reach(player.pos - at, kDepthWeight) > close) return RunForTheDoor(bot, player, room, at);
    Evasion::Chaser chaser;
    chaser.at = at;
    chaser.pursues = true;
    chaser.speed = kSeekSpeed;
    chaser.depthSlowdown = kSeekDepthSlowdown;
    chaser.depthWeight = kDepthWeight;
    bot.Steer(Evasion::SafestWay(player, room, chaser, goal, hand_));
    return true;
}
