/*
 * Subclasses name an item and its change notification; this base keeps the count and badge in step
 * with them. Enabling reads the stock and passes it to the same virtual Changed that the listener
 * calls, so both routes draw alike. Rewards and spending go through AddToProfile.
 */
#include "game/ui/ItemButtonUI.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"
#include "game/services/BridgeController.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"

void ItemButtonUI::Awake() {
    // With no notification at this point nothing is listened to, and the count is read afresh only
    // on enable.
    if (OnItemChange* changed = notification())
        listener_.Listen(*changed, [this](int32_t, int32_t stock) { Changed(stock); });
}

void ItemButtonUI::OnEnable() {
    GamePlay* gamePlay = GamePlay::instance();
    player = gamePlay ? gamePlay->player.get() : nullptr;
    GameManager* manager = GameManager::instance();
    Changed(manager ? manager->userData().GetItem(item()) : 0);
}

void ItemButtonUI::Changed(int32_t stock) {
    ShowCount(stock);
    ShowBadge(stock == 0);
}

void ItemButtonUI::ShowCount(int32_t stock) {
    // Kept even without a label, because the subclasses' taps decide by current.
    current = stock;
    if (amountText) amountText->SetText(std::to_string(stock));
}

void ItemButtonUI::ShowBadge(bool on) {
    eng::SetActive(rewardObj, on);
}

void ItemButtonUI::OfferReward(const char* placement) {
    // The reward can arrive after the button is destroyed; the Ref then turns it into a no-op.
    eng::Ref<ItemButtonUI> self(this);
    Ads::Rewarded(
        [self] {
            if (self) self->AddToProfile(1);
        },
        placement);
}

// Negative amounts spend stock. False comes back without a manager or for an item outside the
// three cases; otherwise the profile's own answer is passed on. current is not touched here.
bool ItemButtonUI::AddToProfile(int32_t amount) const {
    GameManager* manager = GameManager::instance();
    if (!manager) return false;
    UserData& profile = manager->userData();
    switch (item()) {
        case EPickable::Vitamin_Bottle:
            return profile.AddVitamin(amount, true);
        case EPickable::Lockpick:
            return profile.AddLockpick(amount, true);
        case EPickable::Flash_Light:
            return profile.AddFlashLight(amount, true);
        default:
            return false;
    }
}
