#pragma once
#include "engine/time/Sequence.h"
#include "game/monsters/MonState.h"

class Screech;

// The 2 s wind-up behind the character, then the strike; faced during the
// wind-up it is caught in the act and flees without striking.
class AttackState_Screech : public MonState {
public:
    AttackState_Screech(MonsterStateMachine& machine, Screech& owner, Player* player);
    const char* name() const override { return "AttackState_Screech"; }
    void Enter() override;
    void Update() override;
    eng::Sequence attack();
    eng::Sequence catchRedHanded();

    static constexpr float kWindUp = 2;
    float prepareAttack = 0;
    float dir2Player = 0;
    bool f2f = false;

private:
    Screech& screech;
};
