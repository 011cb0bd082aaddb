#include "game/player/GetHitState.h"

#include "game/player/Player.h"
#include "game/player/StateMachine.h"

void GetHitState::Enter() {
    ListenLook([this](eng::Vec2 d) { player->Look(d); });
    player->Move({0, 0});
    std::shared_ptr<eng::TrackEntry> entry = stateMachine->PlayAnim("get_hit", false, 2);
    if (!entry) return;
    eng::Ref<StateMachine> machine = stateMachine;
    State* self = this;
    entry->complete = [machine, self](eng::TrackEntry&) {
        // A hit cut short by another state does not send the machine back.
        if (machine && machine->currentState() == self) machine->ChangeState(machine->idleState());
    };
}

void GetHitState::Exit() {
    Unsubscribe();
}
