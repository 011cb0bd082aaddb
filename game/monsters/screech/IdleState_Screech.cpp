/*
 * Shows the monster for a moment, then returns to the chase if the character can be attacked and
 * has space behind, and otherwise goes into hiding.
 */
#include "game/monsters/screech/IdleState_Screech.h"

#include "game/monsters/Monster.h"
#include "game/monsters/MonsterData.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

void IdleState_Screech::Enter() {
    MonIdleState::Enter();
    StartSequence(moveAway());
    monster.Hide(false);
}

eng::Sequence IdleState_Screech::moveAway() {
    co_await eng::Wait(kShowTime);
    // Looked up after the wait, so the choice rests on the character as it is then.
    Player* character = player.get();
    const bool follow =
        character && character->CanAttackBy(monster) && character->CheckAvailableSpaceBehind(monData.attackDist);
    stateMachine.ChangeState(follow ? stateMachine.chaseState() : stateMachine.hidingState());
}
