#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

class Screech;

// Unseen right behind the character: faced, it shows itself (or, with no
// face-offs left, hides); followed long enough, it winds up its strike.
class ChaseState_Screech : public MonState {
public:
    ChaseState_Screech(MonsterStateMachine& machine, Screech& owner, Player* player);
    const char* name() const override { return "ChaseState_Screech"; }
    void Enter() override;
    void Update() override;

    float chaseDuration = 0;
    int32_t chaseTime = 0;
    eng::Vec2 dir;
    float dir2Player = 0;
    bool f2f = false;

private:
    Screech& screech;
};
