#pragma once
#include <functional>
#include <string>

#include "engine/scene/FieldIO.h"
#include "engine/scene/Singleton.h"

namespace VELD {

class MAXManager;

// The one door to the ads for the rest of the game. With ignoreAds every
// request is answered at once as if the ad had been watched, and banners
// stay hidden; without an ad manager nothing is ever granted.
class BridgeController : public eng::Singleton<BridgeController> {
public:
    bool ignoreAds = false;
    eng::Ref<MAXManager> maxManager;

    static constexpr auto fields = std::tuple{
        eng::Field{"ignoreAds", &BridgeController::ignoreAds},
        eng::Field{"maxManager", &BridgeController::maxManager},
    };

    // The callback runs once: after the ad, or at once when none is shown.
    void ShowInterAds(std::function<void()> successCallback);
    // The callback runs only when the reward is granted. `placement` names
    // the asking control in the ad events. whenNoReward (optional) runs when
    // the request ends without a reward.
    void ShowRewardedAds(std::function<void()> successCallback, const std::string& placement = "reward",
                         std::function<void()> whenNoReward = nullptr);
    void ShowBannerAds(bool value);
    // Whether a rewarded ad could be shown now (ignoreAds counts as yes).
    bool RewardedReady() const;
};

}  // namespace VELD

// Shorthands for the callers: through the scene's controller, if any.
namespace Ads {
void Rewarded(std::function<void()> reward, const std::string& placement, std::function<void()> noReward = nullptr);
void Inter(std::function<void()> after);
void Banner(bool show);
bool RewardedReady();
}  // namespace Ads
