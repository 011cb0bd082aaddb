#include "game/bot/Evasion.h"

#include <algorithm>
#include <cmath>

#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

float Evasion::Reach(eng::Vec2 d, float depthWeight) {
    return std::sqrt(d.x * d.x + d.y * d.y * depthWeight * depthWeight);
}

namespace {
eng::Vec2 Way(int i) {
    if (i < 0) return {0, 0};
    const float angle = float(i) * 2 * eng::kPi / float(Evasion::kWays);
    return {std::cos(angle), std::sin(angle)};
}

// Where something sliding across the floor's depth is `t` seconds on, turning
// back at the floor's front and back as it is seen to.
float Bounce(float y, float vy, float t, float front, float back) {
    const float span = back - front;
    if (span <= 0) return y;
    float u = std::fmod(y - front + vy * t, 2 * span);
    if (u < 0) u += 2 * span;
    return front + (u > span ? 2 * span - u : u);
}
}  // namespace

float Evasion::Score(const Player& player, const Room& room, const Chaser& chaser, float goal, const Box& avoid,
                     eng::Vec2 first, eng::Vec2 then) {
    const GamePlay* gamePlay = GamePlay::instance();
    const eng::Vec2 range = gamePlay ? gamePlay->data().romRangeY : eng::Vec2{-5.4f, -2.1f};
    const float roomY = room.transform().position().y;
    const float front = roomY + range.x + 0.1f, back = roomY + range.y - 0.1f;
    float worst = 1e9f;
    eng::Vec2 at = player.pos;
    eng::Vec2 it = chaser.at;
    for (int step = 1; step <= kSteps; ++step) {
        const float t = float(step) * kStep;
        eng::Vec2 move = chaser.velocity;
        if (chaser.pursues || chaser.goesToSpot) {
            move = (chaser.pursues ? at : chaser.spot) - it;
            const float length = move.Length();
            const float stop = chaser.pursues ? 1e-4f : kStep * chaser.speed;
            move = length > stop ? move * (chaser.speed / length) : eng::Vec2{0, 0};
            move.y /= chaser.depthSlowdown;
        }
        it += move * kStep;
        const eng::Vec2 way = step <= kFirstSteps ? first : then;
        const float ratio = room.GetSpaceRatio(at.y);
        at += eng::Vec2{way.x * kRunSpeed, way.y * kCrossSpeed} * (ratio * kStep);
        at.y = eng::Clamp(at.y, front, back);
        const eng::Vec2 limits = room.limitX(at.y);
        at.x = eng::Clamp(at.x, limits.x + kWallGap, limits.y - kWallGap);
        worst = std::min(worst, Reach(at - it, chaser.depthWeight));
        if (avoid.present) {
            // Running into the box is worse than any reach, and the sooner the worse.
            const eng::Vec2 box{avoid.at.x, Bounce(avoid.at.y, avoid.velocity.y, t, front, back - 0.1f)};
            const eng::Vec2 d = at - box;
            if (std::fabs(d.x) < avoid.halfSize.x && std::fabs(d.y) < avoid.halfSize.y) return kBoxPenalty * (2 - t);
        }
    }
    return std::min(worst, kSafeEnough) + kGoalPull * (at.x - player.pos.x) * goal;
}

eng::Vec2 Evasion::SafestWay(const Player& player, const Room& room, const Chaser& chaser, float goal,
                             const Box& avoid) {
    eng::Vec2 best{0, 0};
    float bestScore = -1e9f;
    // Keeping still first, where it helps: it wins every tie.
    const int from = chaser.stillHelps ? -1 : 0;
    for (int i = from; i < kWays; ++i) {
        for (int j = from; j < kWays; j += kThenEvery) {
            const float score = Score(player, room, chaser, goal, avoid, Way(i), Way(j));
            if (score > bestScore) bestScore = score, best = Way(i);
        }
    }
    return best;
}

eng::Vec2 Evasion::SafestWay(const Player& player, const Room& room, const Chaser& chaser, float goal) {
    return SafestWay(player, room, chaser, goal, Box{});
}
