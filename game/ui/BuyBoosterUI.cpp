/*
 * Sells one booster: _buy takes coins, or requests a rewarded ad when the price is 0 or less, and
 * both paths meet in Purchase, which adds the item to the profile and logs it. OnEnable shows the
 * matching half of the offer.
 */
#include "game/ui/BuyBoosterUI.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/services/BridgeController.h"
#include "game/services/FirebaseManager.h"
#include "game/world/GameManager.h"

void BuyBoosterUI::OnEnable() {
    if (priceText) {
        priceText->SetText(std::to_string(price));
        priceText->gameObject().SetActive(price > 0);
    }
    eng::SetActive(rewardObj, price <= 0);
}

void BuyBoosterUI::_buy() {
    if (price <= 0) {
        // The callback can run well after _buy has returned, so it holds a Ref and tests it
        // instead of capturing a bare this.
        eng::Ref<BuyBoosterUI> self(this);
        Ads::Rewarded(
            [self] {
                if (self) self->Purchase();
            },
            "booster");
        return;
    }
    GameManager* manager = GameManager::instance();
    // Taken without saving: the item's save below keeps both together.
    if (!manager || !manager->userData().AddCoin(-price, false)) return;
    // Reached only after AddCoin has accepted the deduction; a price of 50 is passed as -50.
    Purchase();
}

void BuyBoosterUI::Purchase() {
    GameManager* manager = GameManager::instance();
    if (!manager) return;
    UserData& profile = manager->userData();
    switch (boosterType) {
        case EPickable::Lockpick:
            profile.AddLockpick(1, true);
            break;
        case EPickable::Flash_Light:
            profile.AddFlashLight(1, true);
            break;
        case EPickable::Vitamin_Bottle:
            profile.AddVitamin(1, true);
            break;
        default:
            return;
    }
    Analytics::Log("buy_booster",
                   {{"booster_name", std::string(eng::EnumName(boosterType))}, {"price", std::to_string(price)}});
}
