#pragma once
#include "engine/time/Sequence.h"
#include "game/monsters/MonIdleState.h"

// Faced: it shows itself where it hung for a moment, then vanishes behind
// the character again, or into hiding.
class IdleState_Screech : public MonIdleState {
public:
    using MonIdleState::MonIdleState;
    const char* name() const override { return "IdleState_Screech"; }
    void Enter() override;
    eng::Sequence moveAway();

    static constexpr float kShowTime = 0.3f;
};
