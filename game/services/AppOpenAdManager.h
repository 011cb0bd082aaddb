#pragma once
#include <string>

namespace eng {
class AdNetwork;
}

// The app-open ad: loaded ahead, shown when the game starts or comes back
// to the foreground, but only once the stored launch counter is past the
// remote "app_open_ad_delay".
class AppOpenAdManager {
public:
    static constexpr const char* kOpenedKey = "opened_count";

    void Use(eng::AdNetwork* network, std::string unitId);
    void LoadAd();
    bool IsAdAvailable() const;
    // Counts the call (shown or not), then shows a held ad when allowed.
    void ShowAdIfAvailable();
    static int openedTime();

    // The network's answers about app-open ads.
    void OnLoaded() { loaded_ = true; }
    void OnPresented() { isShowingAd = true; }
    void OnDismissed();
    void OnFailedToPresent();

    bool isShowingAd = false;

private:
    eng::AdNetwork* network_ = nullptr;
    std::string unitId_;
    bool loaded_ = false;
};
