#pragma once
#include <string>

#include "engine/scene/FieldIO.h"

namespace VELD {

class MAXManager;

// The banner: created at the bottom centre the first time it is shown;
// hiding one that was never created does nothing.
class MAX_BannerAds : public eng::Behaviour {
public:
    std::string bannerAdUnitId;

    static constexpr auto fields = std::tuple{eng::Field{"bannerAdUnitId", &MAX_BannerAds::bannerAdUnitId}};

    void InitializeBannerAds(MAXManager& manager);
    void ShowBanner();
    void HideBanner();
    bool created() const { return created_; }
    bool visible() const { return visible_; }

private:
    eng::Ref<MAXManager> manager_;
    bool created_ = false;
    bool visible_ = false;
};

}  // namespace VELD
