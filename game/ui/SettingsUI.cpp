/*
 * Shows and hides the settings panel and ties the pause to it. Open stops game time during a run,
 * and OnDisable, reached by deactivating the object, starts it again and saves the settings. Both
 * _Close and _goHome end the pause that way, with no code of their own for it.
 */
#include "game/ui/SettingsUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "game/ui/ChangeSceneEffect.h"
#include "game/world/GamePlay.h"

void SettingsUI::Open(bool atHome) {
    openedAtHome = atHome;
    if (labelText) labelText->SetText(atHome ? "SETTINGS" : "PAUSED");
    if (!atHome) {
        eng::Time::Current().SetTimeScale(0);
        paused_ = true;
    }
    if (homeBtn) homeBtn->SetActive(!atHome);
    gameObject().SetActive(true);
}

void SettingsUI::_Close() {
    gameObject().SetActive(false);
}

void SettingsUI::OnDisable() {
    eng::Time::Current().SetTimeScale(1);
    paused_ = false;
    // What was switched is kept even if the game is closed right after.
    eng::Runtime::Current().storage().settings().Save();
}

void SettingsUI::_goHome() {
    eng::Ref<SettingsUI> self(this);
    // The panel is hidden only inside the callback, so a pause lasts until then. The Ref is tested
    // because the panel may be gone by that time.
    ChangeSceneEffect::Run(1, 2, [self] {
        if (GamePlay* gamePlay = GamePlay::instance()) gamePlay->SpawnFromStart();
        if (self) self->gameObject().SetActive(false);
    });
}
