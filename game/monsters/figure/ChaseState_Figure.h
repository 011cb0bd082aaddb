#pragma once
#include "game/monsters/MonState.h"

class Figure;
class IdleState_Figure;

// Runs to where the character was heard; the path is renewed only when it
// hears again.
class ChaseState_Figure : public MonState {
public:
    ChaseState_Figure(MonsterStateMachine& stateMachine, Figure& figure, Player* player);
    const char* name() const override { return "ChaseState_Figure"; }
    void Enter() override;
    void Update() override;

private:
    Figure& figure;
    IdleState_Figure* idleState;
};
