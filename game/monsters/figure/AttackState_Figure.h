#pragma once
#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

class Figure;

// Leaps on the character and beats it: the first "hit" knocks it down, the
// next four strike, the sixth kills.
class AttackState_Figure : public MonState {
public:
    AttackState_Figure(MonsterStateMachine& stateMachine, Figure& figure, Player* player);
    const char* name() const override { return "AttackState_Figure"; }
    void Enter() override;
    void Update() override;

    eng::Vec2 targetPos;
    int32_t hitId = 0;

private:
    void OnHit();
    float PictureX() const;

    Figure& figure;
};
