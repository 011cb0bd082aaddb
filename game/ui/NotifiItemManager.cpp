#include "game/ui/NotifiItemManager.h"

#include "engine/scene/GameObject.h"
#include "game/furniture/Furniture.h"

namespace {
void Show(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void NotifiItemManager::Start() {
    Show(interactBtn, false);
    Show(jumpInBtn, false);
    Show(rewardBtn, false);
}

void NotifiItemManager::HideAll() {
    Show(notifiObj, false);
    Show(interactBtn, false);
    Show(jumpInBtn, false);
    Show(rewardBtn, false);
}

void NotifiItemManager::Open(Furniture* item, eng::Vec2 position) {
    if (!item) return;
    currentNotifiItem = item;
    if (notifiObj) {
        notifiObj->transform().SetPosition({position.x, position.y, 0});
        // Shown afresh so that its entrance plays again.
        notifiObj->SetActive(false);
        notifiObj->SetActive(true);
    }
    Show(interactBtn, item->interactType == EInteract::Interact);
    Show(jumpInBtn, item->interactType == EInteract::Goto);
    Show(rewardBtn, item->interactType == EInteract::Reward);
}

void NotifiItemManager::Close(Furniture* item) {
    if (!item || currentNotifiItem != item) return;
    HideAll();
    currentNotifiItem = nullptr;
}

void NotifiItemManager::Close() { HideAll(); }
