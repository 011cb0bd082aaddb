#pragma once
#include <string>

#include "game/core/Enums.h"
#include "game/player/State.h"

// Standing still: a short drag turns the character, a long one walks.
class IdleState : public State {
public:
    using State::State;
    const char* name() const override { return "idle"; }

    std::string moveAnim = "idle";
    bool holdingFlashlight = false;

    void SetData(EPickable itemCarryType);
    void HoldFlashLight(bool yes);
    void Enter() override;
    void Exit() override;

private:
    bool IsCurrent() const;
    void OnLook(eng::Vec2 direction);
    void OnMove(eng::Vec2 direction);
};
