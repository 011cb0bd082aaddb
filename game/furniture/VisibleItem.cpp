#include "game/furniture/VisibleItem.h"

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"

bool VisibleItem::CanInteract() { return !interacted_ && !(player() && player()->isPickingItem); }

void VisibleItem::Notifi(bool value) {
    if (value) {
        OpenPrompt((avatar ? avatar->transform().position() : transform().position()).xy());
    } else {
        ClosePrompt();
    }
}

void VisibleItem::Interact() {
    if (!player() || !player()->PickVisibleItem(this)) return;
    Furniture::Interact();
    SwitchColliderOff();
    onTakenEvt.Invoke();
}

void VisibleItem::OutOfRange() {
    if (CanInteract()) Furniture::OutOfRange();
}

void VisibleItem::SwitchColliderOff() {
    if (col) col->SetEnabled(false);
}

std::string VisibleItem::MissingContent() const { return avatar ? std::string() : "nothing to take: avatar is not set"; }
