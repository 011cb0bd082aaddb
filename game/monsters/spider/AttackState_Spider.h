#pragma once
#include "engine/core/Math.h"
#include "engine/time/Sequence.h"
#include "game/monsters/MonState.h"

// The pounce at where the character will be a moment from now. A landing
// on the character bites once and the spider is gone; a miss makes it
// pause, then pounce again while the character is still close, or chase.
class AttackState_Spider : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AttackState_Spider"; }
    void Enter() override;

    eng::Sequence aim();

    // Where the last pounce was aimed, and how many pounces this visit has made.
    eng::Vec2 target;
    int32_t pounces = 0;

    // The character's velocity is followed this far ahead, in seconds.
    static constexpr float kLead = 0.2f;
    static constexpr float kBiteRadius = 0.5f;
    static constexpr float kMissPause = 0.5f;

private:
    void Pounce();
};
