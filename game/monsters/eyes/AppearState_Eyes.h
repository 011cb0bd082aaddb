#pragma once
#include "game/monsters/MonState.h"

// Takes its fixed spot in the room and starts hovering at once.
class AppearState_Eyes : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AppearState_Eyes"; }
    void Enter() override;
};
