#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace eng {

class CanvasGroup;
class Object;
class RectTransform;
class SpriteRenderer;
class Transform;

// Which way a rotation tween turns.
enum class RotateMode {
    Shortest,  // the short way round (at most half a turn); ends exactly on the angle asked for
    Full,      // the plain difference of the two angles, whole turns included
};

// Starting tweens: each animates one property of one target from the value
// it has when the tween starts (after its delay) to `to` over `duration`
// seconds, by default linearly, once, in game time (see TweenHandle for the
// settings). The target owns the tween: when it is destroyed the tween
// stops silently, without completing.
//
// Tweens run on the current TweenSystem; with none, nothing starts and the
// handle is empty.
class Tween {
public:
    static TweenHandle LocalMove(Transform& target, Vec3 to, float duration);
    // World position.
    static TweenHandle Move(Transform& target, Vec3 to, float duration);
    static TweenHandle Scale(Transform& target, Vec3 to, float duration);
    // Local rotation, degrees.
    static TweenHandle LocalRotate(Transform& target, float to, float duration, RotateMode mode = RotateMode::Shortest);
    // The alpha of the sprite's colour.
    static TweenHandle Fade(SpriteRenderer& target, float to, float duration);
    static TweenHandle Fade(CanvasGroup& target, float to, float duration);
    static TweenHandle AnchorPos(RectTransform& target, Vec2 to, float duration);
    // A plain value, handed to setter every frame. With an owner, the tween
    // dies with it and KillAll(owner) stops it.
    static TweenHandle To(std::function<void(float)> setter, float from, float to, float duration,
                          const Object* owner = nullptr);

    static void Kill(TweenHandle& handle, bool complete = false) { handle.Kill(complete); }
    // Every tween of this target; for a GameObject, also those of its
    // components. Returns how many were killed.
    static int KillAll(const Object& target, bool complete = false);
    // Live tweens whose target or owner is this object.
    static bool IsTweening(const Object& target);
};

}  // namespace eng
