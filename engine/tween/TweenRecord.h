#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

// What a tween animates; the target's type follows from it.
enum class TweenProperty : uint8_t {
    LocalPosition,     // Transform
    Position,          // Transform, world
    LocalScale,        // Transform
    LocalRotation,     // Transform, degrees
    SpriteAlpha,       // SpriteRenderer
    CanvasGroupAlpha,  // CanvasGroup
    AnchoredPosition,  // RectTransform
    Float,             // through a setter
};

// One tween of the pool kept by TweenSystem. Records are reused: a record
// is live between TweenSystem::Allocate and its release, and its generation
// changes at every release so old handles stop matching.
struct TweenRecord {
    enum class Step { Running, Completed, TargetLost };

    // Identity in the pool.
    uint32_t generation = 1;
    bool live = false;
    uint64_t bornInRun = 0;  // runs skip the records they created

    // What it animates.
    TweenProperty property = TweenProperty::Float;
    Ref<Object> target;
    bool hasTarget = false;               // a float tween without an owner has nothing to lose
    const Object* ownerObject = nullptr;  // what KillAll matches besides the target
    Vec3 from;                            // 1-D properties use x
    Vec3 to;
    bool shortestRotation = false;
    std::function<void(float)> setter;

    // How.
    float duration = 0;
    float delayLeft = 0;
    float elapsed = 0;  // within the current loop
    Ease ease = Ease::None;
    AnimationCurve curve;
    bool useCurve = false;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int loopsDone = 0;
    bool ignoreTimeScale = false;
    bool started = false;  // start value taken, delay over
    std::function<void()> onComplete;

    // Clears for reuse, keeping buffers.
    void Reset();
    // Advances by one frame's time; applies the new value.
    Step Advance(float seconds);
    // Jumps to where the last loop ends (taking the start value if needed).
    void ApplyEnd();
    bool TargetLost() const { return hasTarget && !target; }
    bool Matches(const Object& object) const { return target.get() == &object || ownerObject == &object; }

private:
    void Begin();
    float Progress(float loopFraction, int loopIndex) const;
    void Apply(float progress);
    bool Forever() const { return loops < 0; }
    int LastLoop() const { return loops < 1 ? 0 : loops - 1; }
};

}  // namespace eng
