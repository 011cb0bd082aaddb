#include "game/bot/Evasion.h"

#include <algorithm>
#include <cmath>

#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

float Evasion::Reach(eng::Vec2 d, float depthWeight) {
    return std::sqrt(d.x * d.x + d.y * d.y * depthWeight * depthWeight);
}

eng::Vec2 Evasion::SafestWay(const Player& player, const Room& room, const Chaser& chaser, float goal,
                             const Box& avoid) {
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
        eng::Vec2 it = chaser.at;
        for (int step = 1; step <= kSteps; ++step) {
            const float t = float(step) * kStep;
            eng::Vec2 move = chaser.velocity;
            if (chaser.pursues) {
                move = at - it;
                const float length = move.Length();
                move = length > 1e-4f ? move * (chaser.speed / length) : eng::Vec2{0, 0};
                move.y /= chaser.depthSlowdown;
            }
            it += move * kStep;
            const float ratio = room.GetSpaceRatio(at.y);
            at += eng::Vec2{way.x * kRunSpeed, way.y * kCrossSpeed} * (ratio * kStep);
            at.y = eng::Clamp(at.y, front, back);
            const eng::Vec2 limits = room.limitX(at.y);
            at.x = eng::Clamp(at.x, limits.x + 0.2f, limits.y - 0.2f);
            worst = std::min(worst, Reach(at - it, chaser.depthWeight));
            if (avoid.present) {
                const eng::Vec2 d = at - (avoid.at + avoid.velocity * t);
                if (std::fabs(d.x) < avoid.halfSize.x && std::fabs(d.y) < avoid.halfSize.y) worst = -1;
            }
        }
        const float score = std::min(worst, kSafeEnough) + kGoalPull * (at.x - player.pos.x) * goal;
        if (score > bestScore) bestScore = score, best = way;
    }
    return best;
}

eng::Vec2 Evasion::SafestWay(const Player& player, const Room& room, const Chaser& chaser, float goal) {
    return SafestWay(player, room, chaser, goal, Box{});
}
