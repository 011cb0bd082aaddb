#pragma once
#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

class Halt;

// Glides at the character, slower across the depth, and stands on it once
// close; a character facing away that gets far enough ahead makes it vanish.
class ChaseState_Halt : public MonState {
public:
    ChaseState_Halt(MonsterStateMachine& machine, Halt& owner, Player* player);
    const char* name() const override { return "ChaseState_Halt"; }
    void Enter() override;
    void Update() override;

    // Closer than this to the character it stops moving (it still hits).
    static constexpr eng::Vec2 kStandOn{0.5f, 0.1f};

    eng::Vec2 currentPos;
    eng::Vec2 moveDir;
    eng::Vec2 dist;
    Halt& halt;
    float tmpX = 0;
};
