/*
 * Plays the vanish animation with no callback at its end, so nothing here leads on to another
 * state.
 */
#include "game/monsters/halt/IdleState_Halt.h"

#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/halt/Halt.h"

IdleState_Halt::IdleState_Halt(MonsterStateMachine& machine, Halt& owner, Player* character)
    : MonIdleState(machine, owner, character), halt(owner) {}

void IdleState_Halt::Enter() {
    stateMachine.PlayAnim(monData.DisappearAnim, false, Halt::kAnimSpeed);
}
