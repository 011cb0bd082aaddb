#pragma once
#include "game/monsters/MonState.h"

// Goes straight into hiding: it is never seen arriving.
class AppearState_Screech : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AppearState_Screech"; }
    void Enter() override;
};
