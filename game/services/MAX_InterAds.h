#pragma once
#include <functional>
#include <string>

#include "engine/scene/FieldIO.h"
#include "engine/services/AdNetwork.h"

namespace VELD {

class MAXManager;

// The interstitial placement: loads (with back-off after failures), shows
// when ready, and runs the caller's callback once whatever happens.
class MAX_InterAds : public eng::Behaviour {
public:
    std::string adUnitId;

    static constexpr auto fields = std::tuple{eng::Field{"adUnitId", &MAX_InterAds::adUnitId}};

    int32_t retryAttempt = 0;
    std::function<void()> viewSuccessCallback;

    void InitializeInterstitialAds(MAXManager& manager);
    void LoadInterstitial();
    void ShowInter(std::function<void()> interCallback);

    void OnLoaded();
    void OnLoadFailed(int code, const std::string& message);
    void OnDisplayed();
    void OnDisplayFailed(const std::string& message);
    void OnHidden();

private:
    void RunCallback();
    eng::Ref<MAXManager> manager_;
};

}  // namespace VELD
