/*
 * Brings the character down in one Enter: stop, leave any hiding place, turn to faceX, then call
 * Pepsi. The turn has to come before Pepsi, because Player::Look and Player::Move return at once
 * when that flag is set.
 */
#include "game/player/Fall2PepsiState.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameCore.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/ui/NotifiItemManager.h"
#include "game/world/GamePlay.h"

void Fall2PepsiState::Enter() {
    player->Move({0, 0});
    player->Hide(false);
    player->Look({faceX, 0});
    player->Pepsi();
    stateMachine->Ded();
    GamePlay* gamePlay = GamePlay::instance();
    if (gamePlay && gamePlay->notifiItemManager) gamePlay->notifiItemManager->Close();
    stateMachine->PlayAnim("lie", false, 1);
    if (gamePlay) player->gameObject().SetParent(&gamePlay->gameObject());
    if (player->graphic)
        GameCore::JumpTo(*player->graphic, {player->pos.x - 0.1f * faceX, player->pos.y}, nullptr, 1.25f, 6, 0, false);
}
