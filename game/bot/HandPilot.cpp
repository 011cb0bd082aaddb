#include "game/bot/HandPilot.h"
#include "game/bot/FurnitureKind.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/furniture/VisibleConsumable.h"
#include "game/monsters/blackhand/BlackHand.h"
#include "game/player/Player.h"
#include "game/world/BackwardDoor.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
bool Seen(const BlackHand& hand) {
    return hand.gfx() && hand.gfx()->activeInHierarchy();
}

bool AnyHand(const Room& room) {
    for (const auto& monster : room.allMonsters) {
        auto* hand = dynamic_cast<BlackHand*>(monster.get());
        if (hand && Seen(*hand)) return true;
    }
    return false;
}

// The nearest hand still between the character and where it goes, `way`
// being the side that lies on.
BlackHand* HandBetween(const Room& room, const Player& player, float goalX, float way) {
    BlackHand* best = nullptr;
    for (const auto& monster : room.allMonsters) {
        auto* hand = dynamic_cast<BlackHand*>(monster.get());
        if (!hand || !Seen(*hand)) continue;
        const float along = (hand->position().x - player.pos.x) * way;
        if (along < -1 || (goalX - hand->position().x) * way < 0) continue;
        if (!best || along < (best->position().x - player.pos.x) * way) best = hand;
    }
    return best;
}

// Where the bot is bound: the exit door of a main room; in a room below a
// trap door the coins lying in sight, then the way back up.
bool Goal(const Room& room, float& goalX) {
    if (const Door* door = room.exitDoor.get()) {
        goalX = door->transform().position().x;
        return true;
    }
    for (const auto& furniture : room.furnitureItems) {
        auto* coins = FurnitureAs<VisibleCoin>(furniture.get());
        if (coins && coins->CanInteract()) {
            goalX = coins->transform().position().x;
            return true;
        }
    }
    const BackwardDoor* back = room.backwardDoor.get();
    if (!back) return false;
    goalX = back->transform().position().x;
    return true;
}
}  // namespace

bool HandPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::BlackHand) || player.hidden) return false;
    float goalX = 0;
    if (!Goal(room, goalX)) return false;
    const float way = goalX >= player.pos.x ? 1.0f : -1.0f;
    BlackHand* hand = HandBetween(room, player, goalX, way);
    // Still far off, the bot goes about the room as it would.
    if (hand && (hand->position().x - player.pos.x) * way > kWaitGap + kNoticeGap) return false;
    const Door* door = room.exitDoor.get();
    if (!hand) {
        watched_ = nullptr;
        crossing_ = false;
        // Past every hand: on to the door rather than into a cabinet, for
        // hiding from a hand that never leaves its line gains nothing.
        if (!door || !AnyHand(room) || door->locked) return false;
        bot.WalkTo(player, room, door->transform().position().xy(), {1, 0});
        return true;
    }
    const eng::Vec2 h = hand->position();
    if (watched_ != hand) {
        watched_ = hand;
        lastY_ = h.y;
        heading_ = 0;
        crossing_ = false;
    }
    // Which way it sweeps, from how it moved since the last frame.
    if (h.y != lastY_) heading_ = h.y > lastY_ ? 1.0f : -1.0f;
    lastY_ = h.y;
    const eng::Vec2 p = player.pos;
    const float laneY = room.transform().position().y + gamePlay.data().romRangeY.x + kLaneGap;
    const float waitX = h.x - way * kWaitGap;
    if (crossing_ || (p.x - waitX) * way > 0.3f) {
        // Committed: straight across, and keep going.
        crossing_ = true;
        bot.Steer({way, 0});
        return true;
    }
    if (std::fabs(p.y - laneY) > 0.1f || std::fabs(p.x - waitX) > 0.3f) {
        bot.WalkTo(player, room, {waitX, laneY}, {0, 0});
        return true;
    }
    const float above = h.y - p.y;
    const bool clear = above > kClearDepth && heading_ > 0;
    if (clear) {
        crossing_ = true;
        bot.Steer({way, 0});
    } else {
        bot.Steer({0, 0});
    }
    return true;
}
