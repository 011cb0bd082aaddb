#include "game/ui/SettingsUI.h"

#include "engine/scene/GameObject.h"

void SettingsUI::Open(bool atHome) {
    openedAtHome = atHome;
    gameObject().SetActive(true);
    if (homeBtn) homeBtn->SetActive(!atHome);
}
