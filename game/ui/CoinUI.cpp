/*
 * Subscribes to coin changes in Awake and reads the present amount in OnEnable, so the counter is
 * right before any change arrives.
 */
#include "game/ui/CoinUI.h"

#include <string>

#include "game/world/GameManager.h"

void CoinUI::Awake() {
    if (GameManager* manager = GameManager::instance())
        listener_.Listen(manager->onCoinChanged, [this](int32_t, int32_t stock) { Show(stock); });
}

void CoinUI::OnEnable() {
    if (GameManager* manager = GameManager::instance()) Show(manager->userData().coin());
}

void CoinUI::Show(int32_t value) {
    current = value;
    if (amountText) amountText->SetText(std::to_string(value));
}
