/*
 * One label serves two values. Update polls the battery and owns the label while there is charge;
 * stock changes arrive through Changed, whose count the next Update overwrites if charge remains.
 * A tap weighs the same battery and stock to choose between switching the light, spending a spare
 * and offering an ad.
 */
#include "game/ui/FlashLightUI.h"

#include <cmath>
#include <string>

#include "game/player/FlashLight.h"
#include "game/player/Player.h"
#include "game/world/GameManager.h"

OnItemChange* FlashLightUI::notification() const {
    GameManager* manager = GameManager::instance();
    return manager ? &manager->onFlashlightChanged : nullptr;
}

float FlashLightUI::Battery() const {
    return player && player->flashLight ? player->flashLight->battery() : 0;
}

void FlashLightUI::Changed(int32_t stock) {
    ShowCount(stock);
    if (amountText) amountText->color = stockColor;
    // Called on enable too, before the first battery reading.
    ShowBadge(stock == 0 && Battery() <= 0);
}

void FlashLightUI::_click() {
    if (!player) return;
    const float battery = Battery();
    const bool lit = player->flashLightOn();
    if (current > 0) {
        if (battery > 0) {
            player->TurnFlashLight(!lit, false);
        } else {
            player->TurnFlashLight(true, true);
            AddToProfile(-1);
        }
        return;
    }
    // With no spares, a lit light can still be switched off, whatever the battery reads.
    if (lit) {
        player->TurnFlashLight(false, false);
    } else if (battery > 0) {
        player->TurnFlashLight(true, false);
    } else {
        OfferReward("flashlight");
    }
}

void FlashLightUI::Update() {
    const float battery = Battery();
    if (battery > 0) {
        if (amountText) {
            amountText->color = batteryColor;
            // Halves round to even by default, and a charge of 0.4 shows as 0 while still counting
            // as charged.
            amountText->SetText(std::to_string(int(std::nearbyint(battery))));
        }
        if (!update) ShowBadge(false);
        update = true;
        return;
    }
    // update remembers that charge was seen, so the label returns to the stock once, on the first
    // frame at zero.
    if (!update) return;
    update = false;
    if (amountText) amountText->color = stockColor;
    if (current > 0) {
        ShowCount(current);
    } else {
        if (amountText) amountText->SetText("");
        ShowBadge(true);
    }
}
