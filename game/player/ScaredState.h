#pragma once
#include "engine/time/Sequence.h"
#include "game/player/State.h"

// A fright: the character faces the threat, waits, plays its scare and,
// if asked, jumps one unit back from it.
class ScaredState : public State {
public:
    using State::State;
    const char* name() const override { return "scared"; }

    float delay = 0;
    float dirX = 1;
    bool jumpBack = false;

    void SetData(float dirX, float delay, bool jumpBack);
    void Enter() override;

private:
    eng::Sequence Scare(eng::Vec2 target);
};
