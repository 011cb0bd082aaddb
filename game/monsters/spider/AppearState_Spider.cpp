/*
 * Picks one of two facings at random, then stores the appear delay and a callback to the chase in
 * the hiding state and switches to it. Without a hiding state only the facing is set.
 */
#include "game/monsters/spider/AppearState_Spider.h"

#include "engine/time/Random.h"
#include "game/monsters/MonHidingState.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"

void AppearState_Spider::Enter() {
    monster.Look(eng::Random::Current().Range(0, 2) == 0 ? -1 : 1);
    MonHidingState* waiting = stateMachine.hidingState();
    if (!waiting) return;
    MonsterStateMachine* machine = &stateMachine;
    waiting->SetData(
        monData.appearDelay, [machine] { machine->ChangeState(machine->chaseState()); }, false);
    stateMachine.ChangeState(waiting);
}
