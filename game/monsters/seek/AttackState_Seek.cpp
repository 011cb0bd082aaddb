/*
 * Stops the chase, plays the attack animation and starts the strike, whose finish callback returns
 * to the chase.
 */
#include "game/monsters/seek/AttackState_Seek.h"

#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/seek/SeekMon.h"

AttackState_Seek::AttackState_Seek(MonsterStateMachine& machine, SeekMon& owner, Player* character)
    : MonState(machine, owner, character), seek(owner) {}

void AttackState_Seek::Enter() {
    seek.StopChase();
    stateMachine.PlayAnim(monData.attackAnim, false, 1);
    // With no bolt to animate, the callback runs inside this call.
    seek.Attack([this] { stateMachine.ChangeState(stateMachine.chaseState()); });
}
