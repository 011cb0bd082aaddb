/*
 * Mirrors the local ad network onto the card: each Update polls it, opens or closes the card,
 * advances the ad and refreshes the texts and close button.
 */
#include "game/ui/AdCard.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/time/Time.h"

void AdCard::Show(bool on) {
    // Without this exit the second frame would save the 0 set by the first, and closing would
    // leave the game frozen.
    if (on == shown_) return;
    shown_ = on;
    eng::SetActive(card, on);
    eng::Time& time = eng::Time::Current();
    if (on) {
        timeScaleBefore_ = time.timeScale();
        time.SetTimeScale(0);
    } else {
        time.SetTimeScale(timeScaleBefore_);
    }
}

void AdCard::Update() {
    eng::LocalAdNetwork* network = eng::LocalAdNetwork::Current();
    const bool on = network && network->showing();
    eng::SetActive(banner, network && network->bannerVisible());
    Show(on);
    if (!on) return;
    // Unscaled, because Show has set the time scale to 0 and a scaled delta would stop the
    // countdown.
    network->Tick(eng::Time::Current().unscaledDeltaTime());
    const auto& ad = *network->showing();
    const bool rewarded = ad.format == eng::AdFormat::Rewarded;
    if (titleText) titleText->SetText(rewarded ? "Rewarded ad" : "Advertisement");
    if (countdownText) {
        if (!ad.completed) {
            // Rounded up: 4.2 left reads 5.
            countdownText->SetText(std::to_string(int(std::ceil(ad.remaining))));
        } else {
            countdownText->SetText(rewarded ? "Reward granted" : "");
        }
    }
    eng::SetActive(closeBtn, network->CanClose());
}

void AdCard::_Close() {
    if (eng::LocalAdNetwork* network = eng::LocalAdNetwork::Current()) network->Close();
    // Refreshes at once instead of waiting a frame.
    Update();
}
