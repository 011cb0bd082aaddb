#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"

class Monster;
class Player;

// The short hop onto the character that several kinds' attacks start with:
// the ground point runs straight to a target beside the character while the
// picture rises and falls on a parabola. Its launch speed and rate come
// from the kind's MonsterData (`leapLaunchSpeed`, `leapRate`); the hop lasts
// 1 / (2 x rate) seconds.
class AttackLeap {
public:
    // Where the target lies: `reach` short of the character on the
    // monster's side, shifted in depth by `startDepth` when the hop begins
    // and by `frameDepth` when it is aimed again each frame.
    struct Aim {
        float reach = 2;
        float startDepth = 0;
        float frameDepth = 0;
        bool followEachFrame = true;
    };

    // Runs the hop frame by frame; `onStart` runs before the first step,
    // `onLanding` once progress reaches 1. Progress is clamped to 1, so the
    // last frame lands exactly on the target and the lift ends at 0.
    static eng::Sequence Run(eng::Ref<Monster> monster, eng::Ref<Player> player, Aim aim, float launchSpeed, float rate,
                             std::function<void()> onStart, std::function<void()> onLanding);

    // The target for the character at `characterPos` seen from `monsterX`.
    static eng::Vec2 Target(eng::Vec2 characterPos, float monsterX, float reach, float depth);
    // The hop's duration parameter: the text's |(T.x - Sx) / Vx| with
    // Vx = 2 (T.x - Sx), which is 0.5 (and 0/0 when the monster starts at
    // the target's x, so it is the constant).
    static constexpr float kDuration = 0.5f;
};
