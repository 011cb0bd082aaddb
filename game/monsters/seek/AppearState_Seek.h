#pragma once
#include "game/monsters/MonState.h"

// Rises out of the floor behind the character, the first time with its
// scare, then chases.
class AppearState_Seek : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AppearState_Seek"; }
    void Enter() override;

    bool first = false;
};
