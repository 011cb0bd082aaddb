#pragma once
#include "game/monsters/MonIdleState.h"

// Waits while the character is hidden or knocked down.
class IdleState_Seek : public MonIdleState {
public:
    using MonIdleState::MonIdleState;
    const char* name() const override { return "IdleState_Seek"; }
    void Update() override;
};
