/*
 * Runs along a path requested once in Enter. Update goes to idle when the character cannot be
 * attacked and to attack when it is reached; otherwise it listens until the path ends. Hearing the
 * character again leads back through Figure::heardPlayerStep into Enter, which renews the path.
 */
#include "game/monsters/figure/ChaseState_Figure.h"

#include <optional>

#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/figure/Figure.h"
#include "game/monsters/figure/IdleState_Figure.h"
#include "game/player/Player.h"

// The idle state is fetched from the machine here, so it has to be built before this one.
ChaseState_Figure::ChaseState_Figure(MonsterStateMachine& machine, Figure& owner, Player* character)
    : MonState(machine, owner, character),
      figure(owner),
      idleState(static_cast<IdleState_Figure*>(machine.idleState())) {
    // The wandering state's handler hears these steps too: two clips a step.
    stateMachine.AddHandleEvent([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        if (event.name == "step") figure.PlayStep();
    });
}

void ChaseState_Figure::Enter() {
    stateMachine.PlayAnim(monData.runAnim, true, 1);
    figure.RefreshChasePath(std::nullopt, 1);
}

void ChaseState_Figure::Update() {
    Player* character = player.get();
    if (!character || !character->CanAttackBy(figure)) {
        stateMachine.ChangeState(stateMachine.idleState());
        return;
    }
    figure.UpdateAudioPos();
    if (figure.ReachedPlayer()) {
        stateMachine.ChangeState(stateMachine.attackState());
    } else if (!figure.ReachedEndOfPath()) {
        figure.ListeningPlayerStep();
    } else {
        // Only a path run to its end calls NoMoreWait; losing the character goes to idle without
        // it.
        if (idleState) idleState->NoMoreWait();
        stateMachine.ChangeState(stateMachine.idleState());
    }
}
