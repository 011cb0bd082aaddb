#pragma once
#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

class Halt;

// Materialises in front of the character and starts gliding at it; the
// chase begins once the appearing is over.
class AppearState_Halt : public MonState {
public:
    AppearState_Halt(MonsterStateMachine& machine, Halt& owner, Player* player);
    const char* name() const override { return "AppearState_Halt"; }
    void Enter() override;
    void Update() override;

    eng::Vec2 currentPos;
    eng::Vec2 moveDir;
    Halt& halt;
};
