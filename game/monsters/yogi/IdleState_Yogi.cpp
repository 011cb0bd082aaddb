/*
 * Waits through TwoStepIdle, then sends the monster to chase or to hide.
 */
#include "game/monsters/yogi/IdleState_Yogi.h"

#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

void IdleState_Yogi::Enter() {
    idle.Enter(monster, stateMachine);
}

void IdleState_Yogi::Update() {
    // Reach is judged only at the Decide step, so a character who slips away and returns during
    // the wait is still chased.
    if (idle.Update(monster) != TwoStepIdle::Step::Decide) return;
    const Player* character = player.get();
    if (character && character->CanAttackBy(monster)) {
        stateMachine.ChangeState(stateMachine.chaseState());
    } else {
        stateMachine.ChangeState(stateMachine.hidingState());
    }
}
