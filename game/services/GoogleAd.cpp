/*
 * Ties the app-open ad to the life of its component. Start links the ad manager and the app-open
 * manager in both directions, listens for app state changes and starts the first-show sequence;
 * OnDestroy undoes the links.
 */
#include "game/services/GoogleAd.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/services/MAXManager.h"

void GoogleAd::Start() {
    if (auto* ads = gameObject().GetComponent<VELD::MAXManager>()) {
        // Must come before FirstShow, whose LoadAd needs the network and the unit id.
        manager_.Use(ads->network(), ads->appOpenUnitId());
        ads->appOpenAds = &manager_;
    }
    if (eng::InputSystem* input = eng::InputSystem::CurrentOrNull()) {
        eng::Ref<GoogleAd> self(this);
        listenerId_ = input->lifecycle.Add([self](eng::AppLifecycle state) {
            if (self) self->OnAppState(state);
        });
    }
    StartSequence(FirstShow());
}

void GoogleAd::OnDestroy() {
    // The pointer leads into this component, so it must not outlive it. It is cleared only if it
    // is still ours, which spares one set by another component.
    if (auto* ads = gameObject().GetComponent<VELD::MAXManager>(); ads && ads->appOpenAds == &manager_)
        ads->appOpenAds = nullptr;
    if (eng::InputSystem* input = eng::InputSystem::CurrentOrNull(); input && listenerId_)
        input->lifecycle.Remove(listenerId_);
}

eng::Sequence GoogleAd::FirstShow() {
    manager_.LoadAd();
    while (!manager_.IsAdAvailable() && time < 10) {
        co_await eng::NextFrame();
        // Unscaled time keeps the wait running while the game's time scale is zero.
        time += eng::Time::Current().unscaledDeltaTime();
    }
    // Reached after a timeout too, so the launch is counted even when no ad has loaded.
    manager_.ShowAdIfAvailable();
}

void GoogleAd::OnAppState(eng::AppLifecycle state) {
    eng::Log::Info(std::string("App State is ") + eng::AppLifecycleName(state));
    if (state == eng::AppLifecycle::Foreground) manager_.ShowAdIfAvailable();
}
