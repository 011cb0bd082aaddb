/*
 * Stores the appear delay and a callback in the hiding state, then switches to that state at once;
 * it does nothing when there is no hiding state.
 */
#include "game/monsters/screech/AppearState_Screech.h"

#include "game/monsters/MonsterData.h"
#include "game/monsters/MonsterStateMachine.h"

void AppearState_Screech::Enter() {
    MonHidingState* hiding = stateMachine.hidingState();
    if (!hiding) return;
    MonsterStateMachine* machine = &stateMachine;
    hiding->SetData(
        monData.appearDelay, [machine] { machine->ChangeState(machine->chaseState()); }, false);
    stateMachine.ChangeState(hiding);
}
