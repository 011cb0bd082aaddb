#include "game/furniture/VisibleItem.h"

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"
#include "game/ui/NotifiItemManager.h"
#include "game/world/GamePlay.h"

namespace {
NotifiItemManager* Prompt() {
    GamePlay* gamePlay = GamePlay::instance();
    return gamePlay ? gamePlay->notifiItemManager.get() : nullptr;
}
}  // namespace

bool VisibleItem::CanInteract() { return !interacted_ && !(player() && player()->isPickingItem); }

void VisibleItem::Notifi(bool value) {
    NotifiItemManager* prompt = Prompt();
    if (!prompt) return;
    if (value) {
        const eng::Vec3 at = avatar ? avatar->transform().position() : transform().position();
        prompt->Open(this, at.xy());
    } else {
        prompt->Close(this);
    }
}

void VisibleItem::Interact() {
    if (player()) player()->PickVisibleItem(this);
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
