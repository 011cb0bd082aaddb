#include "game/bot/SeekPilot.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/bot/Autopilot.h"
#include "game/bot/MonsterSight.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Door.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
float Reach(eng::Vec2 d, float depthWeight) {
    return std::sqrt(d.x * d.x + d.y * d.y * depthWeight * depthWeight);
}
}  // namespace

eng::Vec2 SeekPilot::SafestWay(const Player& player, const Room& room, eng::Vec2 seek, eng::Vec2, float goal) const {
    const GamePlay* gamePlay = GamePlay::instance();
    const eng::Vec2 range = gamePlay ? gamePlay->data().romRangeY : eng::Vec2{-5.4f, -2.1f};
    const float roomY = room.transform().position().y;
    const float front = roomY + range.x + 0.1f, back = roomY + range.y - 0.1f;
    eng::Vec2 best{0, 0};
    float bestScore = -1e9f;
    for (int i = 0; i < kWays; ++i) {
        const float angle = float(i) * 2 * eng::kPi / float(kWays);
        const eng::Vec2 way{std::cos(angle), std::sin(angle)};
        float worst = 1e9f;
        eng::Vec2 at = player.pos;
        eng::Vec2 it = seek;
        for (int step = 1; step <= kSteps; ++step) {
            const float t = float(step) * kStep;
            // It runs at whoever it hunts, slowly across the floor's depth.
            eng::Vec2 toward = at - it;
            const float length = toward.Length();
            if (length > 1e-4f) {
                toward = toward * (kSeekSpeed / length);
                toward.y /= kSeekDepthSlowdown;
                it += toward * kStep;
            }
            const float ratio = room.GetSpaceRatio(at.y);
            at += eng::Vec2{way.x * kRunSpeed, way.y * kCrossSpeed} * (ratio * kStep);
            at.y = eng::Clamp(at.y, front, back);
            const eng::Vec2 limits = room.limitX(at.y);
            at.x = eng::Clamp(at.x, limits.x + 0.2f, limits.y - 0.2f);
            worst = std::min(worst, Reach(at - it, kDepthWeight));
            if (InHandsWay(at, t)) worst = -1;
        }
        const float score = std::min(worst, kSafeEnough) + kGoalPull * (at.x - player.pos.x) * goal;
        if (score > bestScore) bestScore = score, best = way;
    }
    return best;
}

bool SeekPilot::InHandsWay(eng::Vec2 at, float t) const {
    if (!handSeen_) return false;
    const eng::Vec2 d = at - (handAt_ + handVelocity_ * t);
    return std::fabs(d.x) < kHandReach.x && std::fabs(d.y) < kHandReach.y;
}

void SeekPilot::WatchHand(const Room& room, float dt) {
    const Monster* hand = MonsterSight::Visible(room, EMonster::BlackHand);
    if (!hand) {
        handSeen_ = false;
        return;
    }
    const eng::Vec2 at = hand->position();
    handVelocity_ = handSeen_ && dt > 0 ? (at - handAt_) / dt : eng::Vec2{0, 0};
    handAt_ = at;
    handSeen_ = true;
}

bool SeekPilot::Act(Autopilot& bot, GamePlay&, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::RoomMonster_Seek) || player.hidden) return false;
    const Monster* seek = MonsterSight::Visible(room, EMonster::RoomMonster_Seek);
    if (!seek) {
        lastFrame_ = -10;
        return false;
    }
    // How it moves, from where it was on screen a frame ago.
    const eng::Vec2 at = seek->position();
    const float dt = eng::Time::Current().deltaTime();
    velocity_ = bot.frame() - lastFrame_ == 1 && dt > 0 ? (at - lastAt_) / dt : eng::Vec2{0, 0};
    lastAt_ = at;
    lastFrame_ = bot.frame();
    WatchHand(room, dt);
    const Door* door = room.isTrapRoom() ? nullptr : room.exitDoor.get();
    const float goal =
        door ? eng::SignOrOne(door->transform().position().x - player.pos.x) : eng::SignOrOne(player.pos.x - at.x);
    // A hand across the way cannot be waited out with Seek coming: the bot
    // keeps clear of both from farther off, and crosses when the hand allows.
    const bool handAhead = handSeen_ && (handAt_.x - player.pos.x) * goal > -kHandReach.x;
    const float close = handAhead ? kCloseToHand : kCloseDistance;
    if (Reach(player.pos - at, kDepthWeight) > close) return false;
    bot.Steer(SafestWay(player, room, at, velocity_, goal));
    return true;
}
