#pragma once
#include "engine/input/AppLifecycle.h"
#include "engine/scene/FieldIO.h"

// When the game loses focus or goes to the background: a run under way is
// paused behind the settings panel, and the profile and settings are
// saved, so whatever the system does next, nothing is lost.
class PauseOnInterrupt : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    int saves() const { return saves_; }

    void Awake() override;
    void OnDestroy() override;
    void Handle(eng::AppLifecycle event);

private:
    uint32_t listenerId_ = 0;
    int saves_ = 0;
};
