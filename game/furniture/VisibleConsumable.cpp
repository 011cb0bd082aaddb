#include "game/furniture/VisibleConsumable.h"

#include "game/player/Player.h"

void VisibleConsumable::Interact() {
    if (!player() || !player()->PickItem(avatar.get(), 0)) return;
    interacted_ = true;
    Notifi(false);
    SwitchColliderOff();
}

void VisibleCoin::Interact() {
    if (!player() || !player()->PickItem(avatar.get(), fixedCoin)) return;
    interacted_ = true;
    Notifi(false);
    SwitchColliderOff();
}
