/*
 * Enabling restarts a sequence that fills the bar frame by frame, holds it full, raises
 * onLoadFinish and then loads the scene.
 */
#include "game/ui/FakeLoad.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "engine/time/SequenceWait.h"

void FakeLoad::OnEnable() {
    progress_ = 0;
    ShowProgress();
    StartSequence(Load());
}

void FakeLoad::ShowProgress() {
    if (slider) slider->localScale.x = progress_ / 100.0f;
}

eng::Sequence FakeLoad::Load() {
    while (progress_ < 100) {
        co_await eng::NextFrame();
        // At 16.6 per second the bar takes about six seconds; the cap keeps its scale at 1.
        progress_ = std::min(100.0f, progress_ + progressPerSecond * eng::Time::Current().deltaTime());
        ShowProgress();
    }
    co_await eng::Wait(holdAfterFull);
    onLoadFinish.Invoke();
    eng::Runtime::Current().LoadScene(sceneToLoad);
}
