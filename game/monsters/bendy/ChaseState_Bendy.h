#pragma once
#include "game/monsters/MonState.h"
#include "game/monsters/StandardChase.h"

class Bendy;

// Runs at the character on bending legs, each step heard, re-planning twice
// a second; a character out of reach sends it to idle.
class ChaseState_Bendy : public MonState {
public:
    ChaseState_Bendy(MonsterStateMachine& stateMachine, Bendy& bendy, Player* player);
    const char* name() const override { return "ChaseState_Bendy"; }
    void Enter() override;
    void Update() override;
    void HandleEvent(const char* eventName);

    Bendy& bendy;
    StandardChase chase;
};
