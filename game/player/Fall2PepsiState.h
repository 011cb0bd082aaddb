#pragma once
#include "game/player/State.h"

// Knocked down: the character falls back a little and lies still; the
// machine holds no state afterwards.
class Fall2PepsiState : public State {
public:
    using State::State;
    const char* name() const override { return "knockDown"; }

    float faceX = 1;

    void SetData(float faceX) { this->faceX = faceX; }
    void Enter() override;
};
