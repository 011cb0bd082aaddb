/*
 * Shows and hides one banner through the manager's network; until InitializeBannerAds has stored
 * the manager, both requests do nothing.
 */
#include "game/services/MAX_BannerAds.h"

#include "game/services/MAXManager.h"

namespace VELD {

void MAX_BannerAds::InitializeBannerAds(MAXManager& manager) {
    manager_ = &manager;
}

void MAX_BannerAds::ShowBanner() {
    eng::AdNetwork* network = manager_ ? manager_->network() : nullptr;
    if (!network) return;
    // Created at the first show and kept when hidden, so later shows only switch its visibility.
    if (!created_) {
        network->CreateBanner(bannerAdUnitId);
        created_ = true;
    }
    network->SetBannerVisible(bannerAdUnitId, true);
    visible_ = true;
}

void MAX_BannerAds::HideBanner() {
    // A banner never shown has nothing to hide.
    if (!created_ || !manager_ || !manager_->network()) return;
    manager_->network()->SetBannerVisible(bannerAdUnitId, false);
    visible_ = false;
}

}  // namespace VELD
