#include "game/bot/HaltPilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/monsters/halt/Halt.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
// The spectre as it shows on screen.
Halt* SeenHalt(const Room& room, float halfView) {
    const float roomX = room.transform().position().x;
    for (const auto& monster : room.allMonsters) {
        auto* halt = dynamic_cast<Halt*>(monster.get());
        if (!halt || !halt->gfx() || !halt->gfx()->activeInHierarchy()) continue;
        if (std::fabs(halt->position().x - roomX) < halfView) return halt;
    }
    return nullptr;
}

// Something else hunts in the room too: no turning back, no waiting.
bool OtherDanger(const Autopilot& bot, const Room& room) {
    for (const auto& monster : room.allMonsters) {
        if (!monster || dynamic_cast<const Halt*>(monster.get()) || bot.IsPassive(monster->monsterType)) continue;
        if (monster->gameObject().activeInHierarchy()) return true;
    }
    return false;
}
}  // namespace

bool HaltPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Halt) || player.hidden) return false;
    const Door* door = room.exitDoor.get();
    Halt* halt = SeenHalt(room, kHalfView);
    if (!door || door->locked || !halt) {
        watched_ = nullptr;
        dashing_ = false;
        laneY_ = 0;
        return false;
    }
    if (watched_ != halt) watched_ = halt, dashing_ = false;
    const eng::Vec2 p = player.pos;
    const eng::Vec2 h = halt->position();
    const eng::Vec2 doorPos = door->transform().position().xy();
    if (p.x - h.x > kClearBehind) laneY_ = 0;
    if (h.x > p.x) {
        dashing_ = false;
        // Beyond the door: the door is nearer.
        if (h.x > doorPos.x + kDoorMargin) return false;
        if (OtherDanger(bot, room)) {
            // Chased into its room there is no turning back: round it along
            // the front, where the character is quickest and it is slow to
            // follow across the floor.
            const float front = room.transform().position().y + gamePlay.data().romRangeY.x;
            if (laneY_ == 0) laneY_ = front + kLaneGap;
            bot.Steer({1, eng::Clamp((laneY_ - p.y) * 4, -1.0f, 1.0f)});
            return true;
        }
        // In front, barring the way: back turned on it, away.
        bot.Steer({-1, 0});
        return true;
    }
    if (!dashing_ && p.x - h.x > kLetClose && !OtherDanger(bot, room)) {
        // Behind: face the door and let it come.
        bot.Steer(player.axisDir.x < 0 ? eng::Vec2{1, 0} : eng::Vec2{0, 0});
        return true;
    }
    dashing_ = true;
    if (laneY_ != 0) {
        // Just past it: stay clear across the floor until it falls behind.
        bot.Steer({1, eng::Clamp((laneY_ - p.y) * 4, -1.0f, 1.0f)});
        return true;
    }
    bot.WalkTo(player, room, doorPos, {1, 0});
    return true;
}
