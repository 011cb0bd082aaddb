/*
 * Halts the character, runs its death through the state machine, then puts its object under the
 * GamePlay object.
 */
#include "game/player/DieState.h"

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/ui/NotifiItemManager.h"
#include "game/world/GamePlay.h"

void DieState::Enter() {
    player->Move({0, 0});
    player->Hide(false);
    stateMachine->Ded();
    stateMachine->Headoff();
    player->Pepsi();
    GamePlay* gamePlay = GamePlay::instance();
    // The death itself is done by now; without GamePlay only the reparenting and closing are
    // skipped.
    if (!gamePlay) return;
    player->gameObject().SetParent(&gamePlay->gameObject());
    if (gamePlay->notifiItemManager) gamePlay->notifiItemManager->Close();
}
