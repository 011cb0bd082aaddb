#pragma once
#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

class Figure;

// Walks slowly to a spot near it, listening on the way.
class WanderingState_Figure : public MonState {
public:
    WanderingState_Figure(MonsterStateMachine& stateMachine, Figure& figure, Player* player);
    const char* name() const override { return "WanderingState_Figure"; }
    void Enter() override;
    void Update() override;

    eng::Vec2 targetPos;

private:
    Figure& figure;
};
