#pragma once
#include "game/player/State.h"

// Death: the head-off body plays and the machine holds no state afterwards.
class DieState : public State {
public:
    using State::State;
    const char* name() const override { return "die"; }

    void Enter() override;
};
