#pragma once
#include "game/player/State.h"

// The recoil of a blow; back to idle when it has played, if still current.
class GetHitState : public State {
public:
    using State::State;
    const char* name() const override { return "getHit"; }

    void Enter() override;
    void Exit() override;
};
