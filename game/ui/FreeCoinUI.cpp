/*
 * A tap requests a rewarded ad, and its reward splits the amount into flying coins that start at
 * this button's centre. showed blocks further requests from the tap until either the reward or the
 * failure callback clears it. Both callbacks hold a Ref, so they do nothing once the button is
 * gone.
 */
#include "game/ui/FreeCoinUI.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "game/services/BridgeController.h"
#include "game/ui/FlyCoin.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"

void FreeCoinUI::Start() {
    if (amountText) amountText->SetText("+" + std::to_string(amount));
}

void FreeCoinUI::_click() {
    if (showed) return;
    showed = true;
    eng::Ref<FreeCoinUI> self(this);
    Ads::Rewarded(
        [self] {
            if (self) self->claim();
        },
        "freecoins",
        // Without a reward the button must work again, or it is dead for good.
        [self] {
            if (self) self->showed = false;
        });
}

void FreeCoinUI::claim() {
    showed = false;
    GamePlay* gamePlay = GamePlay::instance();
    eng::RectTransform* from = gameObject().GetComponent<eng::RectTransform>();
    if (!gamePlay) return;
    eng::Vec2 origin;
    if (from) {
        eng::Vec2 screen;
        // If the conversion fails, origin keeps its default value and the coins still fly.
        if (from->LocalToScreenPoint(from->rect().center(), &screen)) origin = gamePlay->FlyLayerPoint(screen);
    }
    int32_t remaining = amount;
    float delay = 0;
    while (remaining > 0) {
        // The last coin takes what is left: 12 gives 5, 5 and 2, while 70 gives fourteen coins of
        // 5, the last leaving after 0.26 s.
        const int32_t value = remaining > 5 ? 5 : remaining;
        remaining -= value;
        FlyCoin* coin = gamePlay->GetFlyCoin();
        if (!coin) {
            // No coin to show it: the reward is still the player's.
            if (GameManager* manager = GameManager::instance()) manager->userData().AddCoin(value, true);
            continue;
        }
        coin->Fly(value, origin, coinFlyTo.get(), delay, true);
        delay += 0.02f;
    }
}
