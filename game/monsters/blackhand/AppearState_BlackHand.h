#pragma once
#include "game/monsters/MonState.h"

// Starts the patrol on its first frame.
class AppearState_BlackHand : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AppearState_BlackHand"; }
    void Update() override;
};
