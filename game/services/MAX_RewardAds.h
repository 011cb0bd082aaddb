#pragma once
#include <functional>
#include <string>

#include "engine/scene/FieldIO.h"

namespace VELD {

class MAXManager;

// The rewarded placement: the callback runs only when the reward is
// granted; a request that ends without one (not ready, failed, closed
// early) runs its no-reward callback instead, so the asking control is
// never left waiting.
class MAX_RewardAds : public eng::Behaviour {
public:
    std::string adUnitId;

    static constexpr auto fields = std::tuple{eng::Field{"adUnitId", &MAX_RewardAds::adUnitId}};

    int32_t retryAttempt = 0;
    std::function<void()> viewSuccessCallback;

    void InitializeRewardedAds(MAXManager& manager);
    void LoadRewardedAd();
    void ShowReward(std::function<void()> rewardedCallback, const std::string& placement,
                    std::function<void()> noReward);
    bool Ready() const;

    void OnLoaded();
    void OnLoadFailed();
    void OnDisplayed(const std::string& placement);
    void OnDisplayFailed(const std::string& message);
    void OnRewarded(const std::string& placement);
    void OnHidden();

private:
    void EndWithoutReward();
    eng::Ref<MAXManager> manager_;
    std::function<void()> noReward_;
    std::string placement_;
};

}  // namespace VELD
