/*
 * Counts app opens in the stored settings and shows a loaded app-open ad once the count is past a
 * configured delay. Showing uses up the loaded ad, and its dismissal or failure requests the next
 * one.
 */
#include "game/services/AppOpenAdManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/services/AdNetwork.h"
#include "engine/storage/Storage.h"
#include "game/services/GameConfig.h"

void AppOpenAdManager::Use(eng::AdNetwork* network, std::string unitId) {
    network_ = network;
    unitId_ = std::move(unitId);
}

void AppOpenAdManager::LoadAd() {
    if (network_) network_->Load(eng::AdFormat::AppOpen, unitId_);
}

int AppOpenAdManager::openedTime() {
    return eng::Runtime::Current().storage().settings().GetInt(kOpenedKey, 0);
}

bool AppOpenAdManager::IsAdAvailable() const {
    // The comparison is strict, and ShowAdIfAvailable adds its own open first: with a delay of 2,
    // the third call is the first that can show an ad.
    return loaded_ && openedTime() > VELD::GameConfig::AOADelay();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    eng::KeyValueStore& store = eng::Runtime::Current().storage().settings();
    store.SetInt(kOpenedKey, openedTime() + 1);
    store.Save();
    if (!IsAdAvailable() || isShowingAd || !network_) return;
    loaded_ = false;
    network_->Show(eng::AdFormat::AppOpen, unitId_, "appopen");
}

void AppOpenAdManager::OnDismissed() {
    eng::Log::Info("Closed app open ad");
    isShowingAd = false;
    LoadAd();
}

void AppOpenAdManager::OnFailedToPresent() {
    isShowingAd = false;
    LoadAd();
}
