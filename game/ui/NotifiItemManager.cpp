#include "game/ui/NotifiItemManager.h"

#include "engine/scene/GameObject.h"
#include "game/furniture/Furniture.h"

void NotifiItemManager::Close() {
    if (notifiObj) notifiObj->SetActive(false);
}
