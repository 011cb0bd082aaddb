#pragma once
#include "game/monsters/MonState.h"

// Stands still, playing the idle animation.
class MonIdleState : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "MonIdleState"; }
    void Enter() override;
};
