#pragma once
#include "game/monsters/MonIdleState.h"

class Figure;

// Stands listening for a while, then wanders; short after a chase that
// found nothing.
class IdleState_Figure : public MonIdleState {
public:
    IdleState_Figure(MonsterStateMachine& stateMachine, Figure& figure, Player* player);
    const char* name() const override { return "IdleState_Figure"; }
    void Enter() override;
    void Update() override;
    void NoMoreWait() { noWait = true; }

    float idleTime = 0;
    bool noWait = false;

private:
    Figure& figure;
};
