#pragma once
#include "game/monsters/MonIdleState.h"
#include "game/monsters/TwoStepIdle.h"

// Turned: it looks for the character, then chases it, or stands as a
// statue again when the character is out of reach.
class IdleState_Bendy : public MonIdleState {
public:
    using MonIdleState::MonIdleState;
    const char* name() const override { return "IdleState_Bendy"; }
    void Enter() override;
    void Update() override;

    TwoStepIdle idle;
};
