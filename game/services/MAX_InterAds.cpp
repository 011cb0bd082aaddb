/*
 * Keeps one interstitial cycling: load, show on request, and load again once the ad is hidden or
 * fails to display. ShowInter parks the caller's callback in viewSuccessCallback, and RunCallback
 * releases it when the ad is hidden, fails to display or was not ready. InitializeInterstitialAds
 * has to come first: without manager_ nothing loads, and ShowInter goes straight to the callback.
 */
#include "game/services/MAX_InterAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/MAXManager.h"

namespace VELD {
namespace {
constexpr const char* kPlacement = "interstitial";
}

void MAX_InterAds::InitializeInterstitialAds(MAXManager& manager) {
    manager_ = &manager;
    eng::Log::Info("load inter ad");
    LoadInterstitial();
}

void MAX_InterAds::LoadInterstitial() {
    if (manager_ && manager_->network()) manager_->network()->Load(eng::AdFormat::Interstitial, adUnitId);
}

void MAX_InterAds::ShowInter(std::function<void()> interCallback) {
    AppsflyerManager::SendClickInter();
    Analytics::Log("ads_inter_click");
    viewSuccessCallback = std::move(interCallback);
    eng::AdNetwork* network = manager_ ? manager_->network() : nullptr;
    if (manager_) ++manager_->stats()[kPlacement].requests;
    if (network && network->IsReady(eng::AdFormat::Interstitial, adUnitId)) {
        // The callback stays parked here; OnHidden or OnDisplayFailed runs it later.
        network->Show(eng::AdFormat::Interstitial, adUnitId, kPlacement);
        return;
    }
    RunCallback();
}

void MAX_InterAds::RunCallback() {
    // Emptied before the call, so a callback that itself calls ShowInter can park a new one
    // without it being wiped afterwards.
    std::function<void()> callback = std::move(viewSuccessCallback);
    viewSuccessCallback = nullptr;
    if (callback) callback();
}

void MAX_InterAds::OnLoaded() {
    AppsflyerManager::SendInterReady();
    Analytics::Log("ads_inter_load");
    eng::Log::Info("interstitial ready");
    retryAttempt = 0;
}

void MAX_InterAds::OnLoadFailed(int code, const std::string& message) {
    eng::Log::Info("interstitial failed to load: " + std::to_string(code) + " " + message);
    Analytics::Log("ads_inter_fail", {{"error", message}});
    ++retryAttempt;
    // The delay doubles with each failure in a row: 2, 4, 8 and so on, staying at 64 from the
    // sixth, until OnLoaded resets the count.
    const float delay = float(1 << std::min(6, retryAttempt));
    Invoke([this] { LoadInterstitial(); }, delay);
}

void MAX_InterAds::OnDisplayed() {
    eng::Log::Info("interstitial displayed");
    AppsflyerManager::SendInterDisplayed();
    Analytics::Log("ads_inter_show");
    if (manager_) ++manager_->stats()[kPlacement].shown;
}

void MAX_InterAds::OnDisplayFailed(const std::string& message) {
    eng::Log::Info("interstitial failed to display: " + message);
    if (manager_) ++manager_->stats()[kPlacement].failed;
    RunCallback();
    LoadInterstitial();
}

void MAX_InterAds::OnHidden() {
    eng::Log::Info("Interstitial dismissed");
    RunCallback();
    // Marks when the ad went away, not when it appeared.
    if (manager_) manager_->adDisplayedTime = float(eng::Time::Current().time());
    LoadInterstitial();
}

}  // namespace VELD
