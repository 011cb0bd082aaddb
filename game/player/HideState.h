#pragma once
#include "game/player/State.h"

// Inside a hiding place: the body is not drawn and does not move; a push on
// the joystick after a short moment brings the character out.
class HideState : public State {
public:
    using State::State;
    const char* name() const override { return "hide"; }

    float duration = 0.2f;
    float timeRemain = 0;

    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    void OnMove(eng::Vec2 direction);
};
