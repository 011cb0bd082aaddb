/*
 * Moves one shared prompt between pieces of furniture. Open claims it, places the marker and shows
 * the button matching the piece's interactType. currentNotifiItem remembers the owner, so a piece
 * that lost the prompt to a later Open can't close it.
 */
#include "game/ui/NotifiItemManager.h"

#include "engine/scene/GameObject.h"
#include "game/furniture/Furniture.h"
#include "game/ui/ObjectAppear.h"

void NotifiItemManager::Start() {
    eng::SetActive(interactBtn, false);
    eng::SetActive(jumpInBtn, false);
    eng::SetActive(rewardBtn, false);
}

void NotifiItemManager::HideAll() {
    eng::SetActive(notifiObj, false);
    eng::SetActive(interactBtn, false);
    eng::SetActive(jumpInBtn, false);
    eng::SetActive(rewardBtn, false);
}

void NotifiItemManager::Open(Furniture* item, eng::Vec2 position) {
    if (!item) return;
    currentNotifiItem = item;
    if (notifiObj) {
        notifiObj->transform().SetPosition({position.x, position.y, 0});
        // Its entrance settles where it rests: here, not where it first showed.
        if (auto* appear = notifiObj->GetComponent<ObjectAppear>())
            appear->ChangePos(notifiObj->transform().localPosition.xy());
        // Shown afresh so that its entrance plays again.
        notifiObj->SetActive(false);
        // ChangePos has to come before this: enabling can start the entrance, which reads the rest
        // position.
        notifiObj->SetActive(true);
    }
    // An interactType outside these three leaves the buttons off.
    eng::SetActive(interactBtn, item->interactType == EInteract::Interact);
    eng::SetActive(jumpInBtn, item->interactType == EInteract::Goto);
    eng::SetActive(rewardBtn, item->interactType == EInteract::Reward);
}

void NotifiItemManager::Close(Furniture* item) {
    if (!item || currentNotifiItem != item) return;
    HideAll();
    currentNotifiItem = nullptr;
}

// currentNotifiItem is kept here, so its owner may still call Close(item) afterwards.
void NotifiItemManager::Close() {
    HideAll();
}
