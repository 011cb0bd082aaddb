/*
 * Fades a full-screen image in and out in a coroutine, with the callback between the halves. Run
 * finds the scene's effect and hands over to Play, which starts Fade; playing_ stays true until
 * the fade-out ends.
 */
#include "game/ui/ChangeSceneEffect.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"

void ChangeSceneEffect::Run(float duration, float duration1, std::function<void()> fullBlindCallback) {
    eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    ChangeSceneEffect* effect = runtime ? runtime->FindObjectOfType<ChangeSceneEffect>(true) : nullptr;
    // A fade in progress is not restarted; the later caller's callback runs at once, so its work
    // still happens.
    if (!effect || effect->playing()) {
        if (fullBlindCallback) fullBlindCallback();
        return;
    }
    effect->Play(duration, duration1, std::move(fullBlindCallback));
}

void ChangeSceneEffect::Play(float duration, float duration1, std::function<void()> fullBlindCallback) {
    SetAlpha(0);
    // Needed each time, since Fade leaves the object inactive.
    gameObject().SetActive(true);
    playing_ = true;
    StartSequence(Fade(duration, duration1, std::move(fullBlindCallback)));
}

void ChangeSceneEffect::SetAlpha(float alpha) {
    if (image) image->color.a = alpha;
}

eng::Sequence ChangeSceneEffect::Fade(float duration, float duration1, std::function<void()> fullBlindCallback) {
    for (float a = 0; a < 1;) {
        co_await eng::NextFrame();
        // With a duration of 0.5, a frame of 0.1 adds 0.2. Zero or less jumps straight to 1, which
        // avoids the division.
        a = duration > 0 ? std::min(1.0f, a + eng::Time::Current().unscaledDeltaTime() / duration) : 1;
        SetAlpha(a);
    }
    if (fullBlindCallback) fullBlindCallback();
    for (float a = 1; a > 0;) {
        co_await eng::NextFrame();
        a = duration1 > 0 ? std::max(0.0f, a - eng::Time::Current().unscaledDeltaTime() / duration1) : 0;
        SetAlpha(a);
    }
    playing_ = false;
    gameObject().SetActive(false);
}
