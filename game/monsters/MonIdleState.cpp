/*
 * Ends any chase, then loops idleAnim until another state takes over.
 */
#include "game/monsters/MonIdleState.h"

#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"

void MonIdleState::Enter() {
    monster.StopChase();
    stateMachine.PlayAnim(monData.idleAnim, true, 1);
}
