#pragma once
#include "game/monsters/MonIdleState.h"
#include "game/monsters/TwoStepIdle.h"

// Stands a moment after landing or losing the character, turns to it, then
// chases it if it can be reached or rises out of sight if not.
class IdleState_Yogi : public MonIdleState {
public:
    using MonIdleState::MonIdleState;
    const char* name() const override { return "IdleState_Yogi"; }
    void Enter() override;
    void Update() override;

    TwoStepIdle idle;
};
