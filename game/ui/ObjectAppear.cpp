/*
 * Plays a sprite object's entrance as one coroutine, started by OnEnable or by a direct Appear.
 * Awake records the rest pose and alpha that the tweens return to. StopEntrance cancels the
 * coroutine and its tweens on disable and before a restart, so two entrances never overlap.
 */
#include "game/ui/ObjectAppear.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Random.h"
#include "engine/time/SequenceWait.h"
#include "engine/tween/Tween.h"

void ObjectAppear::Awake() {
    if (!sr) sr = gameObject().GetComponent<eng::SpriteRenderer>();
    originPos = transform().localPosition;
    // Tweened back as the local rotation, so kept as one.
    originAngles = {0, 0, transform().localRotation};
    if (sr) originAlpha = sr->color.a;
}

void ObjectAppear::OnEnable() {
    if (playOnAwake && !activating_) Appear(nullptr, 0);
}

void ObjectAppear::OnDisable() {
    StopEntrance();
}

void ObjectAppear::Appear(std::function<void()> appearedCallback, float appearedCallbackDelay) {
    if (!gameObject().activeSelf()) {
        // Enabling would play an entrance of its own; this call's one carries the callback.
        activating_ = true;
        gameObject().SetActive(true);
        activating_ = false;
    }
    StopEntrance();
    const float delay = randomDelay ? eng::Random::Current().Range(0.0f, appearDelay) : appearDelay;
    apr = StartSequence(Appearing(delay, std::move(appearedCallback), appearedCallbackDelay));
}

// Call it before Appear: entries swapped in during the delay would be tweened without having been
// pre-placed.
void ObjectAppear::SetAnims(std::vector<AppearAnim> newAnims) {
    for (AppearAnim& anim : anims)
        anim.Stop();
    anims = std::move(newAnims);
}

void ObjectAppear::StopEntrance() {
    StopSequence(apr);
    apr = {};
    // The fade and the entry tweens run outside the sequence, so stopping that alone would leave
    // them going.
    fade_.Kill();
    for (AppearAnim& anim : anims)
        anim.Stop();
}

eng::Sequence ObjectAppear::Appearing(float delay, std::function<void()> appearedCallback,
                                      float appearedCallbackDelay) {
    // Done before the delay, so the object waits in its starting state.
    if (fading && sr) sr->color.a = 0;
    for (const AppearAnim& anim : anims)
        anim.PrePlace(transform());
    if (delay > 0) co_await eng::WaitRealtime(delay);

    onStartEvt.Invoke();
    if (fading && sr) fade_ = eng::Tween::Fade(*sr, originAlpha, duration).SetEase(eng::Ease::InQuad);
    // Built after the delay, so a ChangePos made while waiting still counts.
    const AppearAnim::Rest rest{originPos, scaleTarget, originAngles.z};
    for (AppearAnim& anim : anims)
        anim.TweenIn(transform(), rest, duration);
    // The end is timed, not taken from the tweens: at half time scale the sprite's fade is still
    // running when onFinishEvt fires.
    if (duration > 0) co_await eng::WaitRealtime(duration);

    onFinishEvt.Invoke();
    if (appearedCallbackDelay > 0) co_await eng::WaitRealtime(appearedCallbackDelay);
    if (appearedCallback) appearedCallback();
}
