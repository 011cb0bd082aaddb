/*
 * Waits until TwoStepIdle reports Decide, then goes to chase if the character is attackable, or to
 * the appear state if it is not or is missing.
 */
#include "game/monsters/bendy/IdleState_Bendy.h"

#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

void IdleState_Bendy::Enter() {
    idle.Enter(monster, stateMachine);
}

void IdleState_Bendy::Update() {
    if (idle.Update(monster) != TwoStepIdle::Step::Decide) return;
    const Player* character = player.get();
    const bool attackable = character && character->CanAttackBy(monster);
    stateMachine.ChangeState(attackable ? stateMachine.chaseState() : stateMachine.appearState());
}
