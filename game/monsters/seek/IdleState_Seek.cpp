/*
 * Checks in each Update whether the character can be attacked, and returns to the chase once it
 * can.
 */
#include "game/monsters/seek/IdleState_Seek.h"

#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

void IdleState_Seek::Update() {
    const Player* character = player.get();
    if (character && character->CanAttackBy(monster)) stateMachine.ChangeState(stateMachine.chaseState());
}
