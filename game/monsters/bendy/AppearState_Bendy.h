#pragma once
#include "game/monsters/MonState.h"

class Bendy;

// The statue: the monster hidden, the statue shown, until the character is
// attackable and near.
class AppearState_Bendy : public MonState {
public:
    AppearState_Bendy(MonsterStateMachine& stateMachine, Bendy& bendy, Player* player);
    const char* name() const override { return "AppearState_Bendy"; }
    void Enter() override;
    void Update() override;
    void Exit() override;

    Bendy& bendy;
    bool detected = false;
};
