#pragma once
#include "game/monsters/MonState.h"

// Lands facing either way and stays still, in sight, for `appearDelay`
// seconds before it chases.
class AppearState_Spider : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AppearState_Spider"; }
    void Enter() override;
};
