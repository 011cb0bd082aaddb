#pragma once
#include "game/monsters/MonState.h"

// Asleep: an ordinary toilet, facing the way it was placed or last faced,
// until the character is attackable and near.
class AppearState_Toilet : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "AppearState_Toilet"; }
    void Enter() override;
    void Update() override;
};
