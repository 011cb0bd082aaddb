/*
 * Trades a watched ad for coins. Interact asks for the ad; on success rewardSuccess silences the
 * noise and runs PayCoins and the action animation side by side, and BackToIdle makes the TV
 * usable again when the animation ends. flightsOwed_ counts the coin flights not yet sent, which
 * lets Disable settle the rest if the room closes midway.
 */
#include "game/furniture/TV.h"

#include "engine/scene/Runtime.h"
#include "engine/time/SequenceWait.h"
#include "game/audio/SoundManager.h"
#include "game/furniture/PickableItem.h"
#include "game/player/Player.h"
#include "game/services/BridgeController.h"
#include "game/world/GamePlay.h"
#include "game/world/Tuning.h"

eng::Vec3 TV::ScreenPosition() const {
    return skeleton ? skeleton->transform().position() : transform().position();
}

void TV::OnEnable() {
    StartNoise();
}

void TV::StartNoise() {
    if (audioSource.get()) return;
    SoundManager* sound = SoundManager::instance();
    if (!sound) return;
    audioSource.Hold(sound->PlaySfxAPosition(Tuning::data().whiteNoise, ScreenPosition().xy(), 0.15f, true, 0, 0));
}

void TV::Notifi(bool value) {
    if (value) {
        const eng::Vec3 at = ScreenPosition();
        OpenPrompt({at.x + 0.9f, at.y + 1.1f});
    } else {
        ClosePrompt();
    }
}

void TV::Interact() {
    // asking_ covers the ad and interacted_ the show after it, so a second press during either
    // does nothing.
    if (interacted_ || asking_) return;
    asking_ = true;
    eng::Ref<TV> self(this);
    // Without a completed ad nothing happens and the prompt stays for another try.
    Ads::Rewarded(
        [self] {
            if (!self) return;
            self->asking_ = false;
            self->rewardSuccess();
        },
        "tv",
        [self] {
            if (self) self->asking_ = false;
        });
}

void TV::rewardSuccess() {
    Furniture::Interact();
    audioSource.Stop();
    // Kept so that Disable can stop the payout before settling it.
    paying_ = StartSequence(PayCoins());
    std::shared_ptr<eng::TrackEntry> action = skeleton ? skeleton->SetAnimation("action", false) : nullptr;
    // Without an animation no end would be reported, so the TV goes idle at once while the coins
    // keep flying.
    if (!action) {
        BackToIdle();
        return;
    }
    eng::Ref<TV> self(this);
    action->complete = [self](eng::TrackEntry&) {
        if (self) self->BackToIdle();
    };
}

void TV::BackToIdle() {
    if (skeleton) skeleton->SetAnimation("idle", true);
    Uninteract();
    if (Player* who = player()) who->ActiveScan(true);
    StartNoise();
}

eng::Sequence TV::PayCoins() {
    flightsOwed_ += coinFlights;
    co_await eng::Wait(0.3f);
    for (int i = 0; i < coinFlights; ++i) {
        // Counted off before the coin flies, so Disable does not pay the same flight again.
        --flightsOwed_;
        GamePlay* gamePlay = GamePlay::instance();
        PickableItem* coin = gamePlay ? gamePlay->GetPickableItem(EPickable::Coin) : nullptr;
        if (coin) {
            eng::Transform& t = coin->transform();
            t.SetParent(&transform(), false);
            t.SetPosition(ScreenPosition() + eng::Vec3{0, 1, 0});
            t.localScale = {1, 1, 1};
            Player* who = player();
            // A coin the character does not take is destroyed, or it would be left hanging at the
            // screen.
            if (!who || !who->PickItem(coin, coinsPerFlight)) eng::Runtime::Current().Destroy(&coin->gameObject());
        }
        co_await eng::Wait(0.05f);
    }
}

void TV::Disable() {
    audioSource.Stop();
    // The room goes dark in the middle of the show: the sequence stops with
    // it, so what the ad earned is paid now, and the TV is ready again.
    StopSequence(paying_);
    GamePlay* gamePlay = GamePlay::instance();
    // With 10 flights of 5 coins cut off after the fourth, 6 * 5 = 30 coins are paid here.
    if (flightsOwed_ > 0 && gamePlay) gamePlay->CollectCoin(flightsOwed_ * coinsPerFlight);
    flightsOwed_ = 0;
    if (!interacted_) return;
    // BackToIdle is not used here, as it would start the noise again in a closing room.
    if (skeleton) skeleton->SetAnimation("idle", true);
    Uninteract();
}

std::string TV::MissingContent() const {
    if (!skeleton) return "no picture: skeleton is not set";
    if (coinFlights < 0 || coinsPerFlight < 0) return "coinFlights and coinsPerFlight must not be negative";
    if (interactType != EInteract::Reward) return "interactType must be Reward: it is paid with an ad";
    return {};
}
