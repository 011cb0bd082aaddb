#pragma once
#include "game/monsters/MonState.h"

// The lamps of the character's room flicker; Rush waits unseen for its
// appear delay, then starts its first pass.
class AppearState_Rush : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AppearState_Rush"; }
    void Enter() override;

    bool first = false;

private:
    void BeginChase();
};
