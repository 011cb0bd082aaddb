#pragma once
#include "engine/scene/FieldIO.h"
#include "engine/scene/SceneEvent.h"

// The loading screen of the start-up scene: a progress bar that fills, then
// the play scene is loaded.
class FakeLoad : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> slider;  // the bar's fill, scaled along x from 0 to 1
    float progressPerSecond = 16.6f;  // out of 100
    float holdAfterFull = 0.3f;
    std::string sceneToLoad = "GamePlay";
    eng::SceneEvent onLoadFinish;

    static constexpr auto fields = std::tuple{
        eng::Field{"slider", &FakeLoad::slider},
        eng::Field{"progressPerSecond", &FakeLoad::progressPerSecond},
        eng::Field{"holdAfterFull", &FakeLoad::holdAfterFull},
        eng::Field{"sceneToLoad", &FakeLoad::sceneToLoad},
        eng::Field{"onLoadFinish", &FakeLoad::onLoadFinish},
    };

    float progress() const { return progress_; }
    void OnEnable() override;

private:
    eng::Sequence Load();
    void ShowProgress();
    float progress_ = 0;
};
