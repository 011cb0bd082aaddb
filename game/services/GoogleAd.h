#pragma once
#include "engine/input/AppLifecycle.h"
#include "engine/scene/FieldIO.h"
#include "game/services/AppOpenAdManager.h"

// Shows the app-open ad at start-up (waiting up to 10 s of real time for one
// to load) and whenever the game comes back to the foreground.
class GoogleAd : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    float time = 0;
    AppOpenAdManager& manager() { return manager_; }

    void Start() override;
    void OnDestroy() override;
    void OnAppState(eng::AppLifecycle state);

private:
    eng::Sequence FirstShow();
    AppOpenAdManager manager_;
    uint32_t listenerId_ = 0;
};
