#include "game/ui/PepsiUI.h"

#include "engine/scene/GameObject.h"

void PepsiUI::Open(EMonster monster, int32_t doors) {
    killer = monster;
    doorsReached = doors;
    gameObject().SetActive(true);
}
