/*
 * Decides whether an ad request reaches the ad manager or is answered on the spot. The functions
 * in Ads look up the scene's controller and forward to it; the controller checks ignoreAds and its
 * manager, then moves the callbacks on. A full-screen request that stops here still runs the
 * fitting callback if one was given, so the caller's flow can continue.
 */
#include "game/services/BridgeController.h"

#include "game/services/MAXManager.h"

namespace VELD {

void BridgeController::ShowInterAds(std::function<void()> successCallback) {
    if (ignoreAds || !maxManager) {
        if (successCallback) successCallback();
        return;
    }
    maxManager->ShowInterAds(std::move(successCallback));
}

void BridgeController::ShowRewardedAds(std::function<void()> successCallback, const std::string& placement,
                                       std::function<void()> whenNoReward) {
    // Tested before the manager, so ignoreAds grants the reward even when there is no ad manager.
    if (ignoreAds) {
        if (successCallback) successCallback();
        return;
    }
    if (!maxManager) {
        if (whenNoReward) whenNoReward();
        return;
    }
    maxManager->ShowRewardAds(std::move(successCallback), placement, std::move(whenNoReward));
}

void BridgeController::ShowBannerAds(bool value) {
    if (!maxManager) return;
    if (value) {
        if (!ignoreAds) maxManager->ShowBannerAds();
    } else {
        // Hiding skips the ignoreAds test, so a banner already on screen can be taken down after
        // the flag is set.
        maxManager->HideBannerAds();
    }
}

bool BridgeController::RewardedReady() const {
    return ignoreAds || (maxManager && maxManager->RewardedReady());
}

}  // namespace VELD

namespace Ads {

void Rewarded(std::function<void()> reward, const std::string& placement, std::function<void()> noReward) {
    if (VELD::BridgeController* bridge = VELD::BridgeController::instance()) {
        bridge->ShowRewardedAds(std::move(reward), placement, std::move(noReward));
    } else if (noReward) {
        // No controller means no reward, whereas Inter lets the game go on by running its
        // callback.
        noReward();
    }
}

void Inter(std::function<void()> after) {
    if (VELD::BridgeController* bridge = VELD::BridgeController::instance()) {
        bridge->ShowInterAds(std::move(after));
    } else if (after) {
        after();
    }
}

void Banner(bool show) {
    if (VELD::BridgeController* bridge = VELD::BridgeController::instance()) bridge->ShowBannerAds(show);
}

bool RewardedReady() {
    const VELD::BridgeController* bridge = VELD::BridgeController::instance();
    return bridge && bridge->RewardedReady();
}

}  // namespace Ads
