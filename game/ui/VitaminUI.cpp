/*
 * Handles a click on the vitamin button: an empty stock offers a reward, otherwise the player is
 * healed and one bottle is taken from the profile.
 */
#include "game/ui/VitaminUI.h"

#include "game/player/Player.h"
#include "game/world/GameManager.h"

OnItemChange* VitaminUI::notification() const {
    GameManager* manager = GameManager::instance();
    return manager ? &manager->onVitaminChanged : nullptr;
}

void VitaminUI::_click() {
    if (current <= 0) {
        OfferReward("vitamin");
        return;
    }
    // Tested before the stock is touched, so no bottle is spent without healing.
    if (!player || player->isFullHealth()) return;
    player->Heal(100);
    AddToProfile(-1);
}
