/*
 * Each frame turns the hidden player's remaining hiding time, or lungs still short of full, into a
 * slider fraction, and hides the content when neither applies.
 */
#include "game/ui/LungUI.h"

#include "engine/scene/GameObject.h"
#include "game/furniture/HideCabinet.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

float LungUI::BreathShown() {
    GamePlay* gamePlay = GamePlay::instance();
    const Player* player = gamePlay ? gamePlay->player.get() : nullptr;
    if (!player) return -1;
    if (player->hidden) {
        const auto* cabinet = dynamic_cast<const HideCabinet*>(player->currentFurniture.get());
        // With 3 of 12 seconds left this gives 0.25. Without a positive maxHideDuration the lung
        // check below decides.
        if (cabinet && cabinet->maxHideDuration > 0) return cabinet->hideTimeRemain / cabinet->maxHideDuration;
    }
    if (player->lungCapacity > 0 && player->lungHealth < player->lungCapacity)
        return player->lungHealth / player->lungCapacity;
    return -1;
}

void LungUI::Update() {
    const float shown = BreathShown();
    // Zero still counts as shown, so an emptied bar stays visible.
    eng::SetActive(content, shown >= 0);
    if (shown >= 0 && breath) breath->SetValueWithoutNotify(shown);
}
