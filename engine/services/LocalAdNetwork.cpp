/*
 * Plays the part of an ad service on the device, with outcomes and length taken from a config
 * file. Load marks a unit ready, Show uses that up and starts an ad, Tick counts it down and gives
 * the reward, and Close ends it and reports it hidden. One ad runs at a time, held in showing_,
 * and Tick has to be called with the time passed for a timed ad to finish.
 */
#include "engine/services/LocalAdNetwork.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/Executor.h"
#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {
LocalAdNetwork* gCurrent = nullptr;
}

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::AppOpen:
            return "appOpen";
    }
    return "?";
}

LocalAdNetwork::LocalAdNetwork(std::string configPath, Executor* executor)
    : configPath_(std::move(configPath)), executor_(executor), previous_(gCurrent) {
    gCurrent = this;
    ReadConfig();
}

LocalAdNetwork::~LocalAdNetwork() {
    *alive_ = false;
    // Hands back to the instance that was current before, unless a newer one has taken over.
    if (gCurrent == this) gCurrent = previous_;
}

LocalAdNetwork* LocalAdNetwork::Current() {
    return gCurrent;
}

void LocalAdNetwork::ReadConfig() {
    std::string error;
    // No config file is a normal case: ads fill and the default length stays.
    if (!FileExists(configPath_)) return;
    const std::optional<std::string> text = ReadWholeFile(configPath_, &error);
    if (!text) {
        Log::Error(configPath_ + ": " + error + "; every ad fills");
        return;
    }
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        Log::Error(configPath_ + ": not a JSON object; every ad fills");
        return;
    }
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
        const auto it = j.find(AdFormatName(format));
        if (it == j.end()) continue;
        const std::string value = it->is_string() ? it->get<std::string>() : "";
        if (value == "fill") {
            outcomes_[format] = Outcome::Fill;
        } else if (value == "no-fill") {
            outcomes_[format] = Outcome::NoFill;
        } else if (value == "fail") {
            outcomes_[format] = Outcome::Fail;
        } else {
            Log::Error(configPath_ + ": \"" + AdFormatName(format) +
                       "\" must be \"fill\", \"no-fill\" or \"fail\"; it fills");
        }
    }
    if (const auto it = j.find("seconds"); it != j.end()) {
        // -1 stands for a value that is not a number, and fails the range test below.
        const double s = it->is_number() ? it->get<double>() : -1;
        if (std::isfinite(s) && s >= 0 && s <= 60) {
            seconds_ = float(s);
        } else {
            Log::Error(configPath_ + ": \"seconds\" must be a number from 0 to 60; kept at 5");
        }
    }
}

LocalAdNetwork::Outcome LocalAdNetwork::OutcomeFor(AdFormat format) const {
    const auto it = outcomes_.find(format);
    return it == outcomes_.end() ? Outcome::Fill : it->second;
}

void LocalAdNetwork::Initialize(const std::string& sdkKey, bool personalisedAds) {
    sdkKey_ = sdkKey;
    personalised_ = personalisedAds;
    initialised_ = true;
    if (listener_.initialised) listener_.initialised();
}

void LocalAdNetwork::Load(AdFormat format, const std::string& unit) {
    std::shared_ptr<bool> alive = alive_;
    // Fail loads just as Fill does; it comes out when the ad is shown.
    const bool fills = OutcomeFor(format) != Outcome::NoFill;
    auto answer = [this, alive, format, unit, fills] {
        if (!*alive) return;
        if (fills) {
            // Set before the callback, so a listener may call Show from inside it.
            ready_[{format, unit}] = true;
            if (listener_.loaded) listener_.loaded(format, unit);
        } else if (listener_.loadFailed) {
            listener_.loadFailed(format, unit, 204, "No fill");
        }
    };
    // Without an executor the listener is called before Load returns.
    if (!executor_) {
        answer();
        return;
    }
    // The network answers from elsewhere; the answer is taken on the main thread.
    Executor* executor = executor_;
    executor_->Post([executor, answer] { executor->PostToMain(answer); });
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string& unit) const {
    const auto it = ready_.find({format, unit});
    return it != ready_.end() && it->second;
}

void LocalAdNetwork::Show(AdFormat format, const std::string& unit, const std::string& placement) {
    if (showing_ || !IsReady(format, unit)) {
        if (listener_.displayFailed) listener_.displayFailed(format, unit, showing_ ? "Already showing" : "Not ready");
        return;
    }
    // One load pays for one Show, even when the display then fails; Load has to be called again.
    ready_[{format, unit}] = false;
    if (OutcomeFor(format) == Outcome::Fail) {
        if (listener_.displayFailed) listener_.displayFailed(format, unit, "Display failed");
        return;
    }
    showing_ = Showing{format, unit, placement, seconds_, false};
    if (listener_.displayed) listener_.displayed(format, unit, placement);
    // With a length of 0 the ad completes here, still after displayed.
    if (seconds_ <= 0) Tick(0);
}

void LocalAdNetwork::Tick(float realSeconds) {
    // The completed test keeps the reward to one per showing.
    if (!showing_ || showing_->completed) return;
    // With 5 seconds left, ticks of 2 give 3, 1 and -1; the last is set to 0 and completes the ad.
    showing_->remaining -= realSeconds;
    if (showing_->remaining > 0) return;
    showing_->remaining = 0;
    showing_->completed = true;
    if (showing_->format == AdFormat::Rewarded && listener_.rewarded)
        listener_.rewarded(showing_->format, showing_->unit, showing_->placement);
}

bool LocalAdNetwork::CanClose() const {
    // A rewarded ad may be closed early, and as Close gives no reward it is then lost. Other
    // formats have to run out first.
    return showing_ && (showing_->completed || showing_->format == AdFormat::Rewarded);
}

void LocalAdNetwork::Close() {
    if (!CanClose()) return;
    // Copied out and cleared before the callback, so a listener can show the next ad from hidden.
    const Showing closed = *showing_;
    showing_.reset();
    if (listener_.hidden) listener_.hidden(closed.format, closed.unit);
}

void LocalAdNetwork::CreateBanner(const std::string&) {
    bannerCreated_ = true;
}

void LocalAdNetwork::SetBannerVisible(const std::string&, bool visible) {
    // A call before CreateBanner is dropped, not remembered.
    if (!bannerCreated_) return;
    // One flag serves whatever unit is named. NoFill and Fail both keep the banner hidden.
    bannerVisible_ = visible && OutcomeFor(AdFormat::Banner) == Outcome::Fill;
}

}  // namespace eng
