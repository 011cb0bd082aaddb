#include "game/bot/Evasion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/Tuning.h"

float Evasion::Reach(eng::Vec2 d, float depthWeight) {
    return std::sqrt(ReachSquared(d, depthWeight));
}

float Evasion::ReachSquared(eng::Vec2 d, float depthWeight) {
    return d.x * d.x + d.y * d.y * depthWeight * depthWeight;
}

float Evasion::Bounce(float y, float vy, float t, float front, float back) {
    const float span = back - front;
    if (span <= 0) return y;
    float u = std::fmod(y - front + vy * t, 2 * span);
    if (u < 0) u += 2 * span;
    return front + (u > span ? 2 * span - u : u);
}

Evasion::Floor::Floor(const Room& room)
    : roomAt(room.transform().position().xy()),
      front(Tuning::data().romRangeY.x),
      tilt(room.tiltValue),
      rangeX(Tuning::data().romRangeX) {}

float Evasion::Floor::SpaceRatio(float y) const {
    return 1.0f - (y - roomAt.y - front) / tilt;
}

eng::Vec2 Evasion::Floor::Walls(float ratio) const {
    return {roomAt.x + rangeX.x * ratio, roomAt.x + rangeX.y * ratio};
}

namespace {
// Worked out once: the search asks for every way hundreds of times a frame.
const std::array<eng::Vec2, Evasion::kWays>& Ways() {
    static const std::array<eng::Vec2, Evasion::kWays> ways = [] {
        std::array<eng::Vec2, Evasion::kWays> all;
        for (int i = 0; i < Evasion::kWays; ++i) {
            const float angle = float(i) * 2 * eng::kPi / float(Evasion::kWays);
            all[size_t(i)] = {std::cos(angle), std::sin(angle)};
        }
        return all;
    }();
    return ways;
}

eng::Vec2 Way(int i) {
    return i < 0 ? eng::Vec2{0, 0} : Ways()[size_t(i)];
}

}  // namespace

// One search: every plan shares its first way's steps with the plans that
// start the same way, so those are followed once; what does not depend on
// the plan (the floor, the box's path) is worked out once.
class Evasion::Search {
public:
    Search(const Player& player, const Room& room, const Chaser& chaser, float goal, const Box& avoid)
        : player_(player), chaser_(chaser), avoid_(avoid), goal_(goal), floor_(room) {
        const GamePlay* gamePlay = GamePlay::instance();
        const eng::Vec2 range = gamePlay ? gamePlay->data().romRangeY : eng::Vec2{-5.4f, -2.1f};
        const float roomY = room.transform().position().y;
        front_ = roomY + range.x + 0.1f, back_ = roomY + range.y - 0.1f;
        BoundTheRuns();
        if (!avoid.present) return;
        for (int step = 1; step <= kSteps; ++step)
            boxY_[size_t(step)] = Bounce(avoid.at.y, avoid.velocity.y, Time(step), front_, back_ - 0.1f);
    }

    eng::Vec2 SafestWay() const {
        // Keeping still first, where it helps: it wins every tie.
        const int from = chaser_.stillHelps ? -1 : 0;
        const int firstWays = kWays - from;
        // The plans are followed side by side, a step of each in turn: one
        // plan's steps wait on each other, different plans' do not.
        std::array<Plan, kWays + 1> started;
        started.fill({player_.pos, chaser_.at, floor_.SpaceRatio(player_.pos.y), kNone, false, 0, false});
        for (int step = 1; step <= kFirstSteps; ++step)
            for (int k = 0; k < firstWays; ++k)
                if (!started[size_t(k)].hit) Follow(started[size_t(k)], Way(from + k), step);
        // The first way that promises most is followed to the end first: a
        // high score reached early leaves the others less to follow. Only a
        // plan that ends lower than a score reached is left, so it changes
        // nothing of which comes first among the best.
        std::array<float, kWays + 1> bounds{};
        int promising = -1;
        for (int k = 0; k < firstWays; ++k) {
            if (started[size_t(k)].hit) continue;
            bounds[size_t(k)] = Bound(started[size_t(k)], kAnyWay, kFirstSteps + 1);
            if (promising < 0 || bounds[size_t(k)] > bounds[size_t(promising)]) promising = k;
        }
        Then ahead;
        float reached = -1e9f;
        if (promising >= 0) reached = FollowThen(ahead, started[size_t(promising)], from, reached);
        eng::Vec2 best{0, 0};
        float bestScore = -1e9f;
        Then plans;
        for (int k = 0; k < firstWays; ++k) {
            const Plan& start = started[size_t(k)];
            if (start.hit) {
                // Every plan that starts this way ends the same.
                if (start.score > bestScore) bestScore = start.score, best = Way(from + k);
                continue;
            }
            const float known = std::max(reached, bestScore);
            if (k != promising && bounds[size_t(k)] < known) continue;
            if (k != promising) FollowThen(plans, start, from, known);
            for (const Plan& plan : k == promising ? ahead : plans) {
                if (plan.beaten) continue;
                const float score = plan.hit ? plan.score : Score(plan);
                if (score > bestScore) bestScore = score, best = Way(from + k);
            }
        }
        return best;
    }

private:
    static constexpr float kNone = std::numeric_limits<float>::infinity();

    // A plan followed so far: where the character and the chaser are, the
    // space ratio where the character stands, and the closest it came.
    struct Plan {
        eng::Vec2 at;
        eng::Vec2 it;
        float ratio;
        float nearestSquared;
        bool hit;
        float score;
        // It cannot end better than a plan already scored.
        bool beaten;
    };

    static float Time(int step) { return float(step) * kStep; }
    // The plans that start one way and go on each of every second way.
    using Then = std::array<Plan, kWays / kThenEvery + 1>;

    // Every step after the first starts where the floor is clamped to: its
    // space ratio, the ends it clamps to and each way's longest stride lie
    // between what the floor's front and back give.
    void BoundTheRuns() {
        const float ratioFront = floor_.SpaceRatio(front_), ratioBack = floor_.SpaceRatio(back_);
        const float most = std::max(ratioFront, ratioBack);
        bounded_ = front_ <= back_ && std::min(ratioFront, ratioBack) > 0;
        const eng::Vec2 wallsFront = floor_.Walls(ratioFront), wallsBack = floor_.Walls(ratioBack);
        const eng::Vec2 lowFront{wallsFront.x + kWallGap, wallsFront.y - kWallGap};
        const eng::Vec2 lowBack{wallsBack.x + kWallGap, wallsBack.y - kWallGap};
        lowX_ = {std::min(lowFront.x, lowBack.x), std::min(lowFront.y, lowBack.y)};
        highX_ = {std::max(lowFront.x, lowBack.x), std::max(lowFront.y, lowBack.y)};
        for (int i = -1; i < kWays; ++i) {
            const float stride = Way(i).x * kRunSpeed * (most * kStep);
            furthest_[size_t(i + 1)] = std::max(stride, 0.0f);
            nearest_[size_t(i + 1)] = std::min(stride, 0.0f);
            furthest_[size_t(kAnyWay + 1)] = std::max(furthest_[size_t(kAnyWay + 1)], stride);
            nearest_[size_t(kAnyWay + 1)] = std::min(nearest_[size_t(kAnyWay + 1)], stride);
        }
    }

    void Follow(Plan& plan, eng::Vec2 way, int step) const {
        eng::Vec2 move = chaser_.velocity;
        if (chaser_.pursues || chaser_.goesToSpot) {
            move = (chaser_.pursues ? plan.at : chaser_.spot) - plan.it;
            const float length = move.Length();
            const float stop = chaser_.pursues ? 1e-4f : kStep * chaser_.speed;
            move = length > stop ? move * (chaser_.speed / length) : eng::Vec2{0, 0};
            move.y /= chaser_.depthSlowdown;
        }
        plan.it += move * kStep;
        eng::Vec2& at = plan.at;
        at += eng::Vec2{way.x * kRunSpeed, way.y * kCrossSpeed} * (plan.ratio * kStep);
        at.y = eng::Clamp(at.y, front_, back_);
        plan.ratio = floor_.SpaceRatio(at.y);
        const eng::Vec2 limits = floor_.Walls(plan.ratio);
        at.x = eng::Clamp(at.x, limits.x + kWallGap, limits.y - kWallGap);
        // The root is taken once, of the closest: it keeps the order.
        plan.nearestSquared = std::min(plan.nearestSquared, ReachSquared(at - plan.it, chaser_.depthWeight));
        if (!avoid_.present) return;
        // Running into the box is worse than any reach, and the sooner the worse.
        const eng::Vec2 d = at - eng::Vec2{avoid_.at.x, boxY_[size_t(step)]};
        if (std::fabs(d.x) < avoid_.halfSize.x && std::fabs(d.y) < avoid_.halfSize.y)
            plan.hit = true, plan.score = kBoxPenalty * (2 - Time(step));
    }

    // How good a plan followed to its end is.
    float Score(const Plan& plan) const { return Score(plan.nearestSquared, plan.at.x); }
    float Score(float nearestSquared, float x) const {
        const float worst = std::min(1e9f, std::sqrt(nearestSquared));
        return std::min(worst, kSafeEnough) + kGoalPull * (x - player_.pos.x) * goal_;
    }

    // A plan whose best possible end is worse than a score already reached
    // is not followed further: it could never be chosen. Its closest moment
    // so far only gets closer, and however it runs its way from here, its
    // end is no farther along than the fastest run; every rounding keeps
    // these bounds, so the choice is the one the whole search makes.
    float Bound(const Plan& plan, int way, int step) const {
        if (!bounded_) return std::numeric_limits<float>::infinity();
        const size_t w = size_t(way + 1);
        float end = plan.at.x;
        // With no side to head for, where it ends counts for nothing.
        if (goal_ > 0) {
            for (int s = step; s <= kSteps; ++s)
                end = std::max(std::min(end + furthest_[w], highX_.y), highX_.x);
        } else if (goal_ < 0) {
            for (int s = step; s <= kSteps; ++s)
                end = std::min(std::max(end + nearest_[w], lowX_.x), lowX_.y);
        }
        // Running into the box at the last step is the best of those ends.
        return std::max(Score(plan.nearestSquared, end), kBoxPenalty * (2 - Time(kSteps)));
    }

    // Every second way, after `start`, to the end; a plan that falls behind
    // `known` on the way is left. The best score reached, or `known`.
    float FollowThen(Then& plans, const Plan& start, int from, float known) const {
        const int ways = int(plans.size()) - (from < 0 ? 0 : 1);
        plans.fill(start);
        for (int n = ways; n < int(plans.size()); ++n)
            plans[size_t(n)].beaten = true;
        for (int step = kFirstSteps + 1; step <= kSteps; ++step) {
            if (step == kFirstSteps + 1 || step == kCheckAt)
                for (int n = 0; n < ways; ++n) {
                    Plan& plan = plans[size_t(n)];
                    if (!plan.hit && !plan.beaten) plan.beaten = Bound(plan, from + n * kThenEvery, step) < known;
                }
            for (int n = 0; n < ways; ++n)
                if (!plans[size_t(n)].hit && !plans[size_t(n)].beaten)
                    Follow(plans[size_t(n)], Way(from + n * kThenEvery), step);
        }
        for (const Plan& plan : plans)
            if (!plan.beaten) known = std::max(known, plan.hit ? plan.score : Score(plan));
        return known;
    }

    const Player& player_;
    const Chaser& chaser_;
    const Box& avoid_;
    float goal_;
    Floor floor_;
    float front_ = 0, back_ = 0;
    std::array<float, kSteps + 1> boxY_{};
    bool bounded_ = false;
    // The lowest and highest of the room's left and right ends (x, y) where a step can end.
    eng::Vec2 lowX_, highX_;
    // Each way's longest stride along the room, either way; the last, of any way.
    static constexpr int kAnyWay = kWays;
    std::array<float, kWays + 2> furthest_{}, nearest_{};
    static constexpr int kCheckAt = kFirstSteps + 5;
};

eng::Vec2 Evasion::SafestWay(const Player& player, const Room& room, const Chaser& chaser, float goal,
                             const Box& avoid) {
    return Search(player, room, chaser, goal, avoid).SafestWay();
}

eng::Vec2 Evasion::SafestWay(const Player& player, const Room& room, const Chaser& chaser, float goal) {
    return SafestWay(player, room, chaser, goal, Box{});
}
