#pragma once
#include "game/monsters/MonState.h"

// Places the Figure somewhere in its room and lets it idle.
class AppearState_Figure : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AppearState_Figure"; }
    void Enter() override;
};
