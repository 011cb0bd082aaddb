#include "game/bot/HandPilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/monsters/blackhand/BlackHand.h"
#include "game/player/Player.h"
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

// The nearest hand still between the character and the exit.
BlackHand* HandAhead(const Room& room, const Player& player, float doorX) {
    BlackHand* best = nullptr;
    for (const auto& monster : room.allMonsters) {
        auto* hand = dynamic_cast<BlackHand*>(monster.get());
        if (!hand || !Seen(*hand)) continue;
        const float x = hand->position().x;
        if (x + 1 < player.pos.x || x > doorX) continue;
        if (!best || x < best->position().x) best = hand;
    }
    return best;
}
}  // namespace

bool HandPilot::Act(Autopilot& bot, GamePlay& gamePlay, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::BlackHand) || player.hidden) return false;
    const Door* door = room.exitDoor.get();
    if (!door) return false;
    BlackHand* hand = HandAhead(room, player, door->transform().position().x);
    if (!hand) {
        watched_ = nullptr;
        crossing_ = false;
        // Past every hand: on to the door rather than into a cabinet, for
        // hiding from a hand that never leaves its line gains nothing.
        if (!AnyHand(room) || door->locked) return false;
        bot.WalkTo(player, room, door->transform().position().xy(), {1, 0});
        return true;
    }
    const eng::Vec2 h = hand->position();
    if (watched_ != hand) {
        watched_ = hand;
        lastY_ = h.y;
        heading_ = 0;
    }
    // Which way it sweeps, from how it moved since the last frame.
    if (h.y != lastY_) heading_ = h.y > lastY_ ? 1.0f : -1.0f;
    lastY_ = h.y;
    const eng::Vec2 p = player.pos;
    const float laneY = room.transform().position().y + gamePlay.data().romRangeY.x + kLaneGap;
    const float waitX = h.x - kWaitGap;
    if (crossing_ || p.x > waitX + 0.3f) {
        // Committed: straight across, and keep going.
        crossing_ = true;
        bot.Steer({1, 0});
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
        bot.Steer({1, 0});
    } else {
        bot.Steer({0, 0});
    }
    return true;
}
