/*
 * Connects the ad network to the interstitial, rewarded, banner and app-open handlers. Awake finds
 * the controllers, reads the ids and makes a local network if none was given; Start installs the
 * listener and then initialises the network. The network's initialised answer sets up the three
 * controllers, and later answers are routed to the handler concerned. Show requests go the other
 * way, from the manager to a controller, with interstitials first held to a minimum gap counted
 * from adDisplayedTime.
 */
#include "game/services/MAXManager.h"

#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/GameConfig.h"
#include "game/services/MAX_BannerAds.h"
#include "game/services/MAX_InterAds.h"
#include "game/services/MAX_RewardAds.h"

namespace VELD {
namespace {
constexpr const char* kSettings = "settings/ads";
constexpr const char* kConfigFile = "ads.json";
}  // namespace

void MAXManager::Awake() {
    // A controller set in the scene wins; the object's own components only fill the gaps. This has
    // to happen before ReadSettings, which writes unit ids into the controllers.
    if (!interAdsController) interAdsController = gameObject().GetComponent<MAX_InterAds>();
    if (!rewardedAdsController) rewardedAdsController = gameObject().GetComponent<MAX_RewardAds>();
    if (!bannerAdsController) bannerAdsController = gameObject().GetComponent<MAX_BannerAds>();
    ReadSettings();
    // A network given through UseNetwork before Awake is kept.
    if (!network_) {
        eng::Storage& storage = eng::Runtime::Current().storage();
        network_ =
            std::make_unique<eng::LocalAdNetwork>(storage.folder().FileIn(kConfigFile), eng::Services::executor());
    }
}

// The key and the unit ids are configuration, kept in content; a unit id
// the scene gives is kept.
void MAXManager::ReadSettings() {
    eng::Runtime& runtime = eng::Runtime::Current();
    eng::Json j;
    try {
        j = runtime.assets().ReadJson(kSettings, ".json");
    } catch (const eng::LoadError& e) {
        // A failed read is not fatal: the manager returns with its key and ids untouched, and
        // Start still initialises the network.
        eng::Log::Error(std::string(e.what()) + "; ads run without their ids");
        return;
    }
    auto text = [&](const char* key) {
        // A document that is not an object is treated like one without the key, so both end in the
        // logged error and an empty text.
        const auto it = j.is_object() ? j.find(key) : j.end();
        if (it != j.end() && it->is_string()) return it->get<std::string>();
        eng::Log::Error(runtime.assets().PathOf(kSettings, ".json") + ": \"" + key + "\" must be a text");
        return std::string();
    };
    sdkKey_ = text("sdkKey");
    appOpenUnitId_ = text("appOpenUnitId");
    // All the ids are read whether or not their controller exists, so a missing entry is logged in
    // either case.
    const std::string inter = text("interstitialUnitId"), rewarded = text("rewardedUnitId"),
                      banner = text("bannerUnitId");
    if (interAdsController && interAdsController->adUnitId.empty()) interAdsController->adUnitId = inter;
    if (rewardedAdsController && rewardedAdsController->adUnitId.empty()) rewardedAdsController->adUnitId = rewarded;
    if (bannerAdsController && bannerAdsController->bannerAdUnitId.empty())
        bannerAdsController->bannerAdUnitId = banner;
}

void MAXManager::Start() {
    // The listener goes in first; an initialised answer given during Initialize would otherwise
    // find nobody listening, and the controllers would never be set up.
    Listen();
    // Only a stored 1 allows personalised ads; a missing answer reads as 0 and counts as no.
    const bool personalised = eng::Runtime::Current().storage().settings().GetInt(kConsentKey, 0) == 1;
    network_->Initialize(sdkKey_, personalised);
}

void MAXManager::OnDestroy() {
    // An empty listener replaces the callbacks, so the network stops reporting to a manager that
    // is going away.
    if (network_) network_->SetListener({});
}

void MAXManager::Listen() {
    // The callbacks hold this reference in place of a raw pointer and test it on each answer.
    eng::Ref<MAXManager> self(this);
    eng::AdNetworkListener listener;
    listener.initialised = [self] {
        if (!self) return;
        eng::Log::Info("ad network initialised");
        // The controllers are started from here and not from Start, because their work with the
        // network has to wait until it is ready.
        if (self->interAdsController) self->interAdsController->InitializeInterstitialAds(*self);
        if (self->rewardedAdsController) self->rewardedAdsController->InitializeRewardedAds(*self);
        if (self->bannerAdsController) self->bannerAdsController->InitializeBannerAds(*self);
    };
    // These three look the handler up anew for each answer. GoogleAd may set appOpenAds after the
    // listener is installed and clears it when destroyed, so a pointer captured once could be
    // missing or stale.
    auto inter = [self]() -> MAX_InterAds* { return self ? self->interAdsController.get() : nullptr; };
    auto reward = [self]() -> MAX_RewardAds* { return self ? self->rewardedAdsController.get() : nullptr; };
    auto appOpen = [self]() -> AppOpenAdManager* { return self ? self->appOpenAds : nullptr; };
    listener.loaded = [inter, reward, appOpen](eng::AdFormat format, const std::string&) {
        if (format == eng::AdFormat::AppOpen && appOpen()) appOpen()->OnLoaded();
        if (format == eng::AdFormat::Interstitial && inter()) inter()->OnLoaded();
        if (format == eng::AdFormat::Rewarded && reward()) reward()->OnLoaded();
    };
    listener.loadFailed = [inter, reward](eng::AdFormat format, const std::string&, int code,
                                          const std::string& message) {
        if (format == eng::AdFormat::Interstitial && inter()) inter()->OnLoadFailed(code, message);
        if (format == eng::AdFormat::Rewarded && reward()) reward()->OnLoadFailed();
    };
    listener.displayed = [inter, reward, appOpen](eng::AdFormat format, const std::string&,
                                                  const std::string& placement) {
        if (format == eng::AdFormat::AppOpen && appOpen()) appOpen()->OnPresented();
        if (format == eng::AdFormat::Interstitial && inter()) inter()->OnDisplayed();
        // The placement comes back from the network with the answer and is passed on, so the
        // rewarded controller can tell which control asked.
        if (format == eng::AdFormat::Rewarded && reward()) reward()->OnDisplayed(placement);
    };
    listener.displayFailed = [inter, reward, appOpen](eng::AdFormat format, const std::string&,
                                                      const std::string& message) {
        if (format == eng::AdFormat::AppOpen && appOpen()) appOpen()->OnFailedToPresent();
        if (format == eng::AdFormat::Interstitial && inter()) inter()->OnDisplayFailed(message);
        if (format == eng::AdFormat::Rewarded && reward()) reward()->OnDisplayFailed(message);
    };
    // The reward is an answer of its own, apart from the hidden one that reports the ad closing.
    listener.rewarded = [reward](eng::AdFormat, const std::string&, const std::string& placement) {
        if (reward()) reward()->OnRewarded(placement);
    };
    listener.hidden = [inter, reward, appOpen](eng::AdFormat format, const std::string&) {
        if (format == eng::AdFormat::AppOpen && appOpen()) appOpen()->OnDismissed();
        if (format == eng::AdFormat::Interstitial && inter()) inter()->OnHidden();
        if (format == eng::AdFormat::Rewarded && reward()) reward()->OnHidden();
    };
    network_->SetListener(std::move(listener));
}

void MAXManager::ShowInterAds(std::function<void()> interCallback) {
    const float now = float(eng::Time::Current().time());
    // With a delay of 39 and the last ad noted at 100 s, a request at 120 s runs its callback at
    // once and one at 139 s goes to the controller. Since adDisplayedTime starts at 0, requests
    // before 39 s of game time show no ad either.
    if (now - adDisplayedTime < float(GameConfig::IntersDelay()) || !interAdsController) {
        if (interCallback) interCallback();
        return;
    }
    interAdsController->ShowInter(std::move(interCallback));
}

void MAXManager::ShowRewardAds(std::function<void()> rewardedCallback, const std::string& placement,
                               std::function<void()> noReward) {
    if (!rewardedAdsController) {
        // Unlike an interstitial, a rewarded request that cannot be served must not run the
        // success callback, as that would grant the reward for nothing.
        if (noReward) noReward();
        return;
    }
    // Rewarded ads are not held to the delay between interstitials.
    rewardedAdsController->ShowReward(std::move(rewardedCallback), placement, std::move(noReward));
}

bool MAXManager::RewardedReady() const {
    // No controller reads as not ready, which matches ShowRewardAds refusing in that case.
    return rewardedAdsController && rewardedAdsController->Ready();
}

void MAXManager::ShowBannerAds() {
    if (bannerAdsController) bannerAdsController->ShowBanner();
}

void MAXManager::HideBannerAds() {
    if (bannerAdsController) bannerAdsController->HideBanner();
}

void MAXManager::JustShowedAnAd() {
    // Restarts the gap that ShowInterAds measures; both must read the same game clock for the
    // difference to mean anything.
    adDisplayedTime = float(eng::Time::Current().time());
}

}  // namespace VELD
