#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "game/monsters/MonIdleState.h"

// The patrol: it slides between the two ends of its line, slower towards
// the back of the room.
class IdleState_BlackHand : public MonIdleState {
public:
    using MonIdleState::MonIdleState;
    const char* name() const override { return "IdleState_BlackHand"; }
    void SetData(float fromY, float toY);
    void Enter() override;
    void Update() override;

    // How close to an end counts as there.
    static constexpr float kTurnReach = 0.05f;

    eng::Vec2 from;
    eng::Vec2 to;
    eng::Vec2 currentPos;
    eng::Vec2 targetPos;
    int32_t dir = 1;
};
