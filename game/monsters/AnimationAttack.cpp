/*
 * Stops the chase before the attack plays; the completion callback holds a raw pointer, so the
 * machine must still exist then.
 */
#include "game/monsters/AnimationAttack.h"

#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"

void AnimationAttack::Enter(Monster& monster, MonsterStateMachine& machine) {
    monster.StopChase();
    MonsterStateMachine* owner = &machine;
    machine.PlayAnim(monster.data().attackAnim, false, 1, [owner] { owner->ChangeState(owner->idleState()); });
}
