#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

class Monster;
class Player;

// The short hop onto the character that several kinds' attacks start with:
// the ground point runs straight to a target beside the character while the
// picture rises and falls on a parabola, 0 at both ends. Its launch speed and
// rate come from the kind's MonsterData (`leapLaunchSpeed`, `leapRate`); the
// hop lasts 1 / (2 x rate) seconds.
class AttackLeap {
public:
    // The hop's duration parameter: |(T.x - Sx) / Vx| with Vx = 2 (T.x - Sx)
    // is 0.5, and 0/0 when the monster starts at the target's x, so it is
    // the constant.
    static constexpr float kDuration = 0.5f;
    // A hair short of the end after summing frame steps counts as there, so a
    // hop lasts whole frames as tuned.
    static constexpr float kSlack = 1e-5f;

    // Where the target lies: `reach` short of the character on the
    // monster's side, shifted in depth by `startDepth` when the hop begins
    // and by `frameDepth` when it is aimed again each frame.
    struct Aim {
        float reach = 2;
        float startDepth = 0;
        float frameDepth = 0;
        bool followEachFrame = true;
    };

    void Begin(eng::Vec2 start, eng::Vec2 target, float launchSpeed, float rate);
    // Kinds that follow the character aim at a new target each frame.
    void Retarget(eng::Vec2 target);
    // One frame: advances and returns true once landed. Progress stops at 1,
    // so the hop never overshoots and the lift never goes below the ground.
    bool Step(float dt);

    eng::Vec2 ground() const { return ground_; }
    float lift() const { return lift_; }
    float progress() const { return p_; }

    // Runs the hop frame by frame; `onStart` runs before the first step,
    // `onLanding` once progress reaches 1.
    static eng::Sequence Run(eng::Ref<Monster> monster, eng::Ref<Player> player, Aim aim, float launchSpeed, float rate,
                             std::function<void()> onStart, std::function<void()> onLanding);

    // The target for the character at `characterPos` seen from `monsterX`.
    static eng::Vec2 Target(eng::Vec2 characterPos, float monsterX, float reach, float depth);

private:
    eng::Vec2 start_, target_, ground_;
    float vx_ = 0, vy_ = 0, rate_ = 1, p_ = 0, lift_ = 0;
};
