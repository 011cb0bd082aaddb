#pragma once
#include <string>

#include "game/core/Enums.h"
#include "game/player/State.h"

// Walking in the joystick's direction; every "step" of the walking
// animations plays a footstep, whatever the state.
class MoveState : public State {
public:
    MoveState(StateMachine& stateMachine, InputManager* inputManager, Player& player);
    const char* name() const override { return "move"; }

    std::string moveAnim = "run_1";
    bool holdingFlashlight = false;

    void SetData(EPickable itemCarryType);
    void HoldFlashLight(bool yes);
    void Enter() override;
    void Exit() override;
    void HandleEvent(const std::string& eventName);

private:
    bool IsCurrent() const;
};
