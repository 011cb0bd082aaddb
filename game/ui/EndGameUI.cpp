/*
 * Enabling shows the home button and the banner. Going home hides the button first, then a scene
 * change effect runs the callback that spawns the player and closes this screen.
 */
#include "game/ui/EndGameUI.h"

#include "engine/scene/GameObject.h"
#include "game/services/BridgeController.h"
#include "game/ui/ChangeSceneEffect.h"
#include "game/world/GamePlay.h"

void EndGameUI::OnEnable() {
    eng::SetActive(gohomeBtn, true);
    Ads::Banner(true);
}

void EndGameUI::_GoHome() {
    eng::SetActive(gohomeBtn, false);
    eng::Ref<EndGameUI> self(this);
    ChangeSceneEffect::Run(3, 1, [self] {
        if (GamePlay* gamePlay = GamePlay::instance()) gamePlay->SpawnFromStart();
        if (self) self->close();
    });
}

void EndGameUI::close() {
    Ads::Banner(false);
    gameObject().SetActive(false);
}
