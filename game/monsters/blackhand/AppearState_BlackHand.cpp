/*
 * Leaves for the idle state at its first update, doing nothing else.
 */
#include "game/monsters/blackhand/AppearState_BlackHand.h"

#include "game/monsters/MonsterStateMachine.h"

void AppearState_BlackHand::Update() {
    stateMachine.ChangeState(stateMachine.idleState());
}
