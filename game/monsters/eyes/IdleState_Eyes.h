#pragma once
#include "game/monsters/MonIdleState.h"

class Eyes;

// Hovers: the picture rises to somewhere in the top 30 % of its range and
// sinks back to the bottom, each leg at a new speed; the area is tested
// every frame.
class IdleState_Eyes : public MonIdleState {
public:
    IdleState_Eyes(MonsterStateMachine& machine, Eyes& owner, Player* player);
    const char* name() const override { return "IdleState_Eyes"; }
    void Enter() override;
    void Update() override;
    void changeDir();

    float lowest = 0;
    float hightest = 5;
    float currentY = 0;
    float targetY = 0;
    float upDir = 1;
    float speedRatio = 1;
    Eyes& eyes;
};
