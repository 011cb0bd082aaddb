/*
 * Enabling starts one endless sequence, for scale or for alpha, which alternates two tweens and
 * waits for each to end. The current tween and the sequence are both kept in handles so that
 * disabling can stop them. Only the scale loop uses delay.
 */
#include "game/ui/LoopAnim.h"

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "engine/tween/Tween.h"

namespace {

eng::Vec3 Uniform(float s) {
    return {s, s, s};
}

}  // namespace

void LoopAnim::Awake() {
    if (loopType == ELoop::fading && !spriteRenderer) spriteRenderer = gameObject().GetComponent<eng::SpriteRenderer>();
}

void LoopAnim::OnEnable() {
    loop_ = StartSequence(loopType == ELoop::fading ? FadeLoop() : ScaleLoop());
}

void LoopAnim::OnDisable() {
    // The sequence stops before its tween is killed, because a dead tween is what Phase waits for
    // and would let the next phase begin.
    StopSequence(loop_);
    loop_ = {};
    tweener.Kill();
}

eng::SequenceWait LoopAnim::Phase(eng::TweenHandle tween, eng::Ease ease, const eng::AnimationCurve& curve) {
    tweener = tween.SetEase(ease, curve);
    // Tests the stored handle, so tweener must not be replaced while a phase is running.
    return eng::WaitUntil([this] { return !tweener.IsActive(); });
}

eng::Sequence LoopAnim::ScaleLoop() {
    if (delay > 0) co_await eng::Wait(delay);
    // Resets a scale left halfway by an earlier disable.
    transform().localScale = Uniform(from);
    for (;;) {
        co_await Phase(eng::Tween::Scale(transform(), Uniform(to), startDuration), startEase, startAC);
        co_await Phase(eng::Tween::Scale(transform(), Uniform(from), endDuration), endEase, endAC);
    }
}

eng::Sequence LoopAnim::FadeLoop() {
    if (!spriteRenderer) co_return;
    // The sprite's own alpha is the low end; taken once, so that a loop
    // stopped mid-phase does not narrow the pulse when it starts again.
    if (!fadeFromTaken_) {
        from = spriteRenderer->color.a;
        fadeFromTaken_ = true;
    }
    while (spriteRenderer) {
        co_await Phase(eng::Tween::Fade(*spriteRenderer, to, startDuration), startEase, startAC);
        // The sprite may vanish during the wait, so it is checked again before being dereferenced.
        if (!spriteRenderer) co_return;
        co_await Phase(eng::Tween::Fade(*spriteRenderer, from, endDuration), endEase, endAC);
    }
}
