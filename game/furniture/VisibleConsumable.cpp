/*
 * Offers the item to the player first and marks it taken only when PickItem accepts, so a refused
 * item keeps its collider and can be tried again. The vitamin bottle puts a health check before
 * the offer.
 */
#include "game/furniture/VisibleConsumable.h"

#include "game/player/Player.h"

void VisibleConsumable::Interact() {
    if (!player() || !player()->PickItem(avatar.get(), 0)) return;
    interacted_ = true;
    Notifi(false);
    LeaveItsSpot();
}

bool VisibleVitaminBottle::PlayerHurt() const {
    return player() && !player()->isFullHealth();
}

bool VisibleVitaminBottle::CanInteract() {
    return PlayerHurt() && VisibleConsumable::CanInteract();
}

void VisibleVitaminBottle::Notifi(bool value) {
    if (!PlayerHurt()) return;
    VisibleConsumable::Notifi(value);
}

void VisibleCoin::Interact() {
    if (!player() || !player()->PickItem(avatar.get(), fixedCoin)) return;
    interacted_ = true;
    Notifi(false);
    LeaveItsSpot();
}
