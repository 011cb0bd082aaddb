#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/FieldIO.h"
#include "engine/services/AdNetwork.h"
#include "game/services/AdStats.h"

namespace VELD {

class MAX_InterAds;
class MAX_RewardAds;
class MAX_BannerAds;
}  // namespace VELD
class AppOpenAdManager;
namespace VELD {

// Starts the ad network with the key and unit ids of content/settings/ads.json,
// spaces interstitials in game time, and hands each request to its placement.
class MAXManager : public eng::Behaviour {
public:
    eng::Ref<MAX_InterAds> interAdsController;
    eng::Ref<MAX_RewardAds> rewardedAdsController;
    eng::Ref<MAX_BannerAds> bannerAdsController;

    static constexpr auto fields = std::tuple{
        eng::Field{"interAdsController", &MAXManager::interAdsController},
        eng::Field{"rewardedAdsController", &MAXManager::rewardedAdsController},
        eng::Field{"bannerAdsController", &MAXManager::bannerAdsController},
    };

    static constexpr const char* kConsentKey = "consent_ads";

    float adDisplayedTime = 0;
    // Hears the network's app-open answers (set by the app-open component).
    AppOpenAdManager* appOpenAds = nullptr;

    void ShowInterAds(std::function<void()> interCallback);
    void ShowRewardAds(std::function<void()> rewardedCallback, const std::string& placement = "reward",
                       std::function<void()> noReward = nullptr);
    void ShowBannerAds();
    void HideBannerAds();
    void JustShowedAnAd();
    bool RewardedReady() const;

    eng::AdNetwork* network() { return network_.get(); }
    AdStatsByPlacement& stats() { return stats_; }
    const std::string& sdkKey() const { return sdkKey_; }
    const std::string& appOpenUnitId() const { return appOpenUnitId_; }
    // For tests: a network to use instead of the local one.
    void UseNetwork(std::unique_ptr<eng::AdNetwork> network) { network_ = std::move(network); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ReadSettings();
    void Listen();

    std::unique_ptr<eng::AdNetwork> network_;
    AdStatsByPlacement stats_;
    std::string sdkKey_;
    std::string appOpenUnitId_;
};

}  // namespace VELD
