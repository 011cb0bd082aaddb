#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/AdNetwork.h"

namespace eng {

class Executor;

// The ad network of a build without an outside one: each full-screen ad is
// a card the game draws (a countdown, then a close button); the reward is
// granted only once the countdown has run out. What happens is chosen per
// format in ads.json in the data folder:
//   {"interstitial": "fill", "rewarded": "no-fill", "banner": "fill",
//    "appOpen": "fill", "seconds": 5}
// "fill" loads and shows, "no-fill" fails every load, "fail" loads but
// fails to show. A missing file fills everything; a bad file or value is
// reported once and its default used.
class LocalAdNetwork : public AdNetwork {
public:
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string unit;
        std::string placement;
        float remaining = 0;  // seconds of the countdown left
        bool completed = false;
    };

    // executor: where loads are answered from (none: at once).
    LocalAdNetwork(std::string configPath, Executor* executor);

    void Initialize(const std::string& sdkKey, bool personalisedAds) override;
    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;
    void CreateBanner(const std::string& unit) override;
    void SetBannerVisible(const std::string& unit, bool visible) override;

    // The card: advances the countdown by real seconds; its end completes
    // the ad (a rewarded ad grants its reward then).
    void Tick(float realSeconds);
    // The card's close button: allowed once the countdown has run out, or
    // at any time for a rewarded ad (which then grants nothing).
    void Close();
    bool CanClose() const;
    const std::optional<Showing>& showing() const { return showing_; }
    bool bannerCreated() const { return bannerCreated_; }
    bool bannerVisible() const { return bannerVisible_; }
    bool initialised() const { return initialised_; }
    bool personalisedAds() const { return personalised_; }
    const std::string& sdkKey() const { return sdkKey_; }

    // The current network of the running game, for the card; nullptr if none.
    static LocalAdNetwork* Current();

private:
    enum class Outcome { Fill, NoFill, Fail };
    void ReadConfig();
    Outcome OutcomeFor(AdFormat format) const;

    std::string configPath_;
    Executor* executor_;
    std::map<AdFormat, Outcome> outcomes_;
    float seconds_ = 5;
    std::map<std::pair<AdFormat, std::string>, bool> ready_;
    std::optional<Showing> showing_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initialised_ = false;
    bool personalised_ = false;
    bool bannerCreated_ = false;
    bool bannerVisible_ = false;
    std::string sdkKey_;
    LocalAdNetwork* previous_ = nullptr;

public:
    ~LocalAdNetwork() override;
};

}  // namespace eng
