/*
 * Steers the bot to the exit door past a burning glow, deciding afresh on each call from current
 * positions. Act returns false unless a lit glow and an unlocked door are there. Otherwise it
 * grows the glow into a box, picks a depth beside it, and steers by whether the player is inside,
 * clear of it or still short of it.
 */
#include "game/bot/EyesPilot.h"

#include <algorithm>

#include "game/bot/Autopilot.h"
#include "game/monsters/eyes/Eyes.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
Eyes* VisibleEyes(const Room& room) {
    for (const auto& monster : room.allMonsters) {
        auto* eyes = dynamic_cast<Eyes*>(monster.get());
        if (eyes && eyes->deadRay && eyes->deadRay->activeInHierarchy()) return eyes;
    }
    return nullptr;
}
}  // namespace

void EyesPilot::Area(const Eyes& eyes, eng::Vec2& min, eng::Vec2& max) {
    // A ray 4 wide and 2 deep gives half extents of 2.6 and 1.35.
    const eng::Vec2 half = eyes.raySize() * 0.5f + kMargin;
    min = eyes.rayCenter() - half;
    max = eyes.rayCenter() + half;
}

bool EyesPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Eyes) || player.hidden) return false;
    const Eyes* eyes = VisibleEyes(room);
    const Door* door = room.exitDoor.get();
    if (!eyes || !door || door->locked) return false;
    eng::Vec2 min, max;
    Area(*eyes, min, max);
    const eng::Vec2 p = player.pos;
    const float floorFront = room.transform().position().y + gamePlay.data().romRangeY.x;
    const float floorBack = room.transform().position().y + gamePlay.data().romRangeY.y;
    // The free strip in front of the glow, or else behind it.
    const bool frontFree = min.y - kLaneGap > floorFront + kLaneGap;
    // The back strip is capped at the floor's edge, so beside a very deep glow this lane can still
    // lie inside the box.
    const float laneY = frontFree ? min.y - kLaneGap : std::min(max.y + kLaneGap, floorBack - kLaneGap);
    const bool inside = p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y;
    if (inside) {
        // Back turned on its way while stepping out towards the strip.
        bot.Steer({-float(eyes->lookDirX()), laneY < p.y ? -1.0f : 1.0f});
        return true;
    }
    const eng::Vec2 doorPos = door->transform().position().xy();
    const bool ahead = p.x < max.x && doorPos.x > min.x;
    if (!ahead) {
        bot.WalkTo(player, room, doorPos, {1, 0});
        return true;
    }
    const float toLane = laneY - p.y;
    // Short of the box it moves in depth only, since going forward before reaching the lane could
    // enter the glow.
    if (std::fabs(toLane) > kLaneGap * 0.5f && p.x < min.x) {
        bot.Steer({0, toLane > 0 ? 1.0f : -1.0f});
    } else {
        bot.Steer({1, std::clamp(toLane * 4, -1.0f, 1.0f)});
    }
    return true;
}
