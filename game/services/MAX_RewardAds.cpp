/*
 * Takes a rewarded request from ShowReward to one of two ends: OnRewarded runs the reward
 * callback, EndWithoutReward the no-reward one. The two callbacks are held as a pair and either
 * end clears both, so the OnHidden that follows a granted reward finds nothing left to run. An ad
 * that is hidden or fails to display is followed by a new load, and failed loads are retried after
 * growing delays.
 */
#include "game/services/MAX_RewardAds.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/services/AppsflyerManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/MAXManager.h"

namespace VELD {

void MAX_RewardAds::InitializeRewardedAds(MAXManager& manager) {
    manager_ = &manager;
    eng::Log::Info("load rewarded ad");
    LoadRewardedAd();
}

void MAX_RewardAds::LoadRewardedAd() {
    if (manager_ && manager_->network()) manager_->network()->Load(eng::AdFormat::Rewarded, adUnitId);
}

bool MAX_RewardAds::Ready() const {
    const eng::AdNetwork* network = manager_ ? manager_->network() : nullptr;
    return network && network->IsReady(eng::AdFormat::Rewarded, adUnitId);
}

void MAX_RewardAds::ShowReward(std::function<void()> rewardedCallback, const std::string& placement,
                               std::function<void()> noReward) {
    AppsflyerManager::SendClickRewarded();
    Analytics::Log("ads_reward_click");
    // A request still waiting is over: it got nothing.
    EndWithoutReward();
    viewSuccessCallback = std::move(rewardedCallback);
    noReward_ = std::move(noReward);
    // Kept because OnDisplayFailed receives only a message and still has to count and log the
    // failure under its placement.
    placement_ = placement;
    if (manager_) ++manager_->stats()[placement].requests;
    if (!Ready()) {
        if (manager_) ++manager_->stats()[placement].failed;
        EndWithoutReward();
        return;
    }
    // No null check is needed: Ready() is true only when both the manager and its network exist.
    manager_->network()->Show(eng::AdFormat::Rewarded, adUnitId, placement);
}

void MAX_RewardAds::EndWithoutReward() {
    viewSuccessCallback = nullptr;
    // Moved out and cleared before the call, so a callback that starts a new request does not have
    // its fresh pair wiped on return.
    std::function<void()> noReward = std::move(noReward_);
    noReward_ = nullptr;
    if (noReward) noReward();
}

void MAX_RewardAds::OnLoaded() {
    AppsflyerManager::SendRewardedReady();
    retryAttempt = 0;
}

void MAX_RewardAds::OnLoadFailed() {
    ++retryAttempt;
    // Gives 2, 4, 8, 16, 32, 64 and then stays at 64. The cap also keeps a long run of failures
    // from shifting past the width of an int.
    const float delay = float(1 << std::min(6, retryAttempt));
    Invoke([this] { LoadRewardedAd(); }, delay);
}

void MAX_RewardAds::OnDisplayed(const std::string& placement) {
    AppsflyerManager::SendRewardedDisplayed();
    Analytics::Log("ads_reward_show", {{"placement", placement}});
    if (manager_) ++manager_->stats()[placement].shown;
}

void MAX_RewardAds::OnDisplayFailed(const std::string& message) {
    Analytics::Log("ads_reward_fail", {{"placement", placement_}, {"error", message}});
    if (manager_) ++manager_->stats()[placement_].failed;
    EndWithoutReward();
    LoadRewardedAd();
}

void MAX_RewardAds::OnRewarded(const std::string& placement) {
    std::function<void()> callback = std::move(viewSuccessCallback);
    viewSuccessCallback = nullptr;
    noReward_ = nullptr;
    if (manager_) {
        ++manager_->stats()[placement].rewarded;
        manager_->JustShowedAnAd();
    }
    Analytics::Log("ads_reward_complete", {{"placement", placement}});
    // Runs last, so the reward is already counted and the manager told before the caller's code
    // takes over.
    if (callback) callback();
}

void MAX_RewardAds::OnHidden() {
    EndWithoutReward();
    LoadRewardedAd();
}

}  // namespace VELD
