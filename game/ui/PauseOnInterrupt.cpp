/*
 * Saves the game and pauses a run when the app is interrupted. Awake registers a lifecycle
 * listener that passes events to Handle, and OnDestroy removes it.
 */
#include "game/ui/PauseOnInterrupt.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Storage.h"
#include "game/ui/SettingsUI.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"

void PauseOnInterrupt::Awake() {
    eng::InputSystem* input = eng::InputSystem::CurrentOrNull();
    if (!input) return;
    eng::Ref<PauseOnInterrupt> self(this);
    listenerId_ = input->lifecycle.Add([self](eng::AppLifecycle event) {
        if (self) self->Handle(event);
    });
}

void PauseOnInterrupt::OnDestroy() {
    // An id of 0 means Awake found no input system, so there is nothing to remove.
    if (eng::InputSystem* input = eng::InputSystem::CurrentOrNull(); input && listenerId_)
        input->lifecycle.Remove(listenerId_);
}

void PauseOnInterrupt::Handle(eng::AppLifecycle event) {
    if (event != eng::AppLifecycle::FocusLost && event != eng::AppLifecycle::Background) return;
    GamePlay* gamePlay = GamePlay::instance();
    // Only a run under way pauses; at home there is nothing to stop.
    const bool running = gamePlay && gamePlay->runUnderWay();
    // The activeSelf check keeps a panel that is already up from being opened again, as when focus
    // loss is followed by Background.
    if (running && gamePlay->settingsUI && !gamePlay->settingsUI->gameObject().activeSelf())
        gamePlay->settingsUI->Open(false);
    // Saved whether or not a run is under way.
    if (GameManager* manager = GameManager::instance()) manager->userData().Save();
    eng::Runtime::Current().storage().settings().Save();
    ++saves_;
}
