/*
 * Defines how the game talks to an ad service: requests go in through the virtual calls and
 * answers come back through the callbacks in AdNetworkListener. Implementations reach those
 * through listener_, so SetListener has to come before Initialize or Load for their answers to be
 * heard.
 */
#pragma once
#include <functional>
#include <string>

namespace eng {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

const char* AdFormatName(AdFormat format);

// What an ad network tells the game, always on the main thread.
struct AdNetworkListener {
    // A callback may be left empty, and calling an empty std::function throws, so an
    // implementation tests it before the call.
    std::function<void()> initialised;
    std::function<void(AdFormat, const std::string& unit)> loaded;
    std::function<void(AdFormat, const std::string& unit, int code, const std::string& message)> loadFailed;
    std::function<void(AdFormat, const std::string& unit, const std::string& placement)> displayed;
    std::function<void(AdFormat, const std::string& unit, const std::string& message)> displayFailed;
    std::function<void(AdFormat, const std::string& unit, const std::string& placement)> rewarded;
    std::function<void(AdFormat, const std::string& unit)> hidden;
};

// An ad-mediation service: loads full-screen ads per unit, shows them, and
// reports through the listener.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Replaces the whole set; callbacks from an earlier listener are not kept.
    void SetListener(AdNetworkListener listener) { listener_ = std::move(listener); }
    virtual void Initialize(const std::string& sdkKey, bool personalisedAds) = 0;
    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerVisible(const std::string& unit, bool visible) = 0;

protected:
    AdNetworkListener listener_;
};

}  // namespace eng
