#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/time/Sequence.h"

class Monster;

// A short hop onto a point beside the character: the ground point goes
// straight to the target while the picture is lifted on a parabola that is 0
// at both ends. The hop lasts 1 / (2 × rate) seconds.
class AttackLeap {
public:
    // The hop's duration in its own terms: a constant, so a start already at
    // the target's x is no 0/0.
    static constexpr float kD = 0.5f;
    static constexpr float kSlack = 1e-5f;

    void Begin(eng::Vec2 start, eng::Vec2 target, float launchSpeed, float rate);
    // Kinds that follow the character aim at a new target each frame.
    void Retarget(eng::Vec2 target);
    // One frame: advances and returns true once landed. Progress stops at 1,
    // so the hop never overshoots and the lift never goes below the ground.
    bool Step(float dt);

    eng::Vec2 ground() const { return ground_; }
    float lift() const { return lift_; }
    float progress() const { return p_; }
    eng::Vec2 target() const { return target_; }

    // The hop as a sequence on the monster: `retarget` (may be empty) gives
    // each frame's target, `landed` runs once at the end.
    static eng::Sequence Run(Monster* monster, eng::Vec2 target, float launchSpeed, float rate,
                             std::function<eng::Vec2()> retarget, std::function<void()> landed);

private:
    eng::Vec2 start_, target_, ground_;
    float vx_ = 0, vy_ = 0, rate_ = 1, p_ = 0, lift_ = 0;
};
