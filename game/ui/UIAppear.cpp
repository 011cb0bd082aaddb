/*
 * Plays an element's entrance and exit as sequences that drive the alpha and start the tweens.
 * Awake takes the rest position, OnEnable and Appear start Appearing, Close starts Closing, and
 * both fade through FadeFor. Started sequences are kept by Track so that Close and OnDisable can
 * stop them; OnDisable stops the tweens as well.
 */
#include "game/ui/UIAppear.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

// Never steps past the target: 0.9 towards 1 by a step of 0.2 gives 1.
float MoveTowards(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void UIAppear::Awake() {
    if (!canvasGroup) {
        eng::CanvasGroup* own = gameObject().GetComponent<eng::CanvasGroup>();
        canvasGroup = own ? own : &gameObject().AddComponent<eng::CanvasGroup>();
    }
    const eng::RectTransform* rect = gameObject().GetComponent<eng::RectTransform>();
    // Read before an entrance pre-places the element; taken later, it could be a displaced
    // position.
    originPos = rect ? eng::Vec3(rect->anchoredPosition) : transform().localPosition;
}

void UIAppear::OnEnable() {
    if (!activating_) Appear();
}

void UIAppear::OnDisable() {
    StopSequences();
    StopAnims();
}

void UIAppear::Appear(std::function<void()> appearedCallback, float appearedCallbackDelay) {
    if (!gameObject().activeSelf()) {
        // Enabling would play an entrance of its own; this call's one carries the callback.
        activating_ = true;
        gameObject().SetActive(true);
        activating_ = false;
    }
    Track(StartSequence(Appearing(std::move(appearedCallback), appearedCallbackDelay)));
}

void UIAppear::_Close(bool disable) {
    Close(nullptr, disable, 0);
}

void UIAppear::Close(std::function<void()> onClosedCallback, bool disable, float delay) {
    if (!gameObject().activeInHierarchy()) return;
    // Ends an entrance still running, whose callback is then not called; otherwise both sequences
    // would write the alpha.
    StopSequences();
    Track(StartSequence(Closing(std::move(onClosedCallback), disable, delay)));
}

void UIAppear::SetAnims(std::vector<AppearAnim> newAnims) {
    // The old entries are stopped while they still exist; once replaced, StopAnims could no longer
    // reach them.
    StopAnims();
    anims = std::move(newAnims);
}

eng::Sequence UIAppear::Appearing(std::function<void()> appearedCallback, float appearedCallbackDelay) {
    // Hidden and pre-placed before the delay, so the element does not show at rest while it waits.
    SetAlpha(0);
    for (const AppearAnim& anim : anims)
        anim.PrePlace(transform());
    if (appearDelay > 0) co_await eng::WaitRealtime(appearDelay);

    onStartEvt.Invoke();
    const AppearAnim::Rest rest{originPos, {1, 1, 1}, 0};
    for (AppearAnim& anim : anims)
        anim.TweenIn(transform(), rest, duration);
    // Without fading the alpha is 1 from here on and FadeFor only waits out the duration. With
    // fading and a duration of 0.5 the speed is 4 per second, so the alpha is full after 0.25
    // seconds.
    SetAlpha(fading ? 0 : 1);
    // A fade reaches full opacity at half the duration; the entrance lasts all of it.
    if (duration > 0) co_await FadeFor(1, 2 / duration, duration);

    // Needed for a duration of 0, where FadeFor is skipped and a fading element would stay at 0.
    SetAlpha(1);
    onFinishEvt.Invoke();
    if (appearedCallbackDelay > 0) co_await eng::WaitRealtime(appearedCallbackDelay);
    if (appearedCallback) appearedCallback();
}

eng::Sequence UIAppear::Closing(std::function<void()> onClosedCallback, bool disable, float delay) {
    if (delay > 0) co_await eng::WaitRealtime(delay);
    for (AppearAnim& anim : anims)
        anim.TweenOut(transform(), originPos, closeDuration);
    // Without fading the element vanishes as the exit starts.
    if (fading && closeDuration > 0) co_await FadeFor(0, 1 / closeDuration, closeDuration);

    // Without fading this is the step that hides the element.
    SetAlpha(0);
    if (disable) gameObject().SetActive(false);
    if (onClosedCallback) onClosedCallback();
}

eng::Sequence UIAppear::FadeFor(float target, float speed, float seconds) {
    // Starting from the current alpha lets an exit begun in mid-entrance go on from there. At
    // alpha 0.4 with a closeDuration of 0.5 the speed is 2, so it reaches 0 after 0.2 seconds and
    // waits out the rest.
    float alpha = Alpha();
    // The first step is this frame's: the tweens started with it advance this frame too.
    for (float elapsed = 0;;) {
        const float dt = eng::Time::Current().unscaledDeltaTime();
        elapsed += dt;
        alpha = MoveTowards(alpha, target, speed * dt);
        SetAlpha(alpha);
        // Time ends the loop, not the alpha, and it is tested after the alpha is set so that the
        // last step still counts.
        if (elapsed >= seconds) co_return;
        co_await eng::NextFrame();
    }
}

float UIAppear::Alpha() const {
    return canvasGroup ? canvasGroup->alpha : 1;
}

void UIAppear::SetAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void UIAppear::Track(eng::SequenceHandle handle) {
    if (!handle) return;
    eng::Scheduler& scheduler = eng::Runtime::Current().scheduler();
    // Finished handles are dropped here, or the list would grow with each opening and closing.
    std::erase_if(sequences_, [&](eng::SequenceHandle h) { return !scheduler.IsRunning(h); });
    sequences_.push_back(handle);
}

void UIAppear::StopSequences() {
    for (eng::SequenceHandle handle : sequences_)
        StopSequence(handle);
    sequences_.clear();
}

void UIAppear::StopAnims() {
    for (AppearAnim& anim : anims)
        anim.Stop();
}
