/*
 * Counts a random wait down on frame time, then wanders; on the frames before it runs out, reach
 * is checked first and hearing second. The wait is picked in Enter, so NoMoreWait has to be called
 * before the state is entered, and it shortens that one entry only.
 */
#include "game/monsters/figure/IdleState_Figure.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/figure/Figure.h"

IdleState_Figure::IdleState_Figure(MonsterStateMachine& machine, Figure& owner, Player* character)
    : MonIdleState(machine, owner, character), figure(owner) {}

void IdleState_Figure::Enter() {
    eng::Random& random = eng::Random::Current();
    idleTime = noWait ? random.Range(0.2f, 0.5f) : random.Range(1.5f, 3.0f);
    noWait = false;
    stateMachine.PlayAnim(monData.idleAnim, true, 0.6f);
    // Keeps its facing; the agent is left as it is.
    if (figure.lookDirX() == 0) figure.Look(random.Range(0, 2) == 0 ? -1 : 1);
}

void IdleState_Figure::Update() {
    // Once the wait has run out nothing more happens here, so wandering is asked for once per
    // entry.
    if (idleTime <= 0) return;
    idleTime -= eng::Time::Current().deltaTime();
    if (idleTime <= 0) {
        stateMachine.ChangeState(stateMachine.wanderingState());
    } else if (figure.ReachedPlayer()) {
        stateMachine.ChangeState(stateMachine.attackState());
    } else {
        figure.ListeningPlayerStep();
    }
}
