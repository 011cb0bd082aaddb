#pragma once
#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

// Leaps on the character and finishes it: the first "hit" knocks it down,
// the next three strike, the fifth kills.
class AttackState_Yogi : public MonState {
public:
    AttackState_Yogi(MonsterStateMachine& stateMachine, Monster& monster, Player* player);
    const char* name() const override { return "AttackState_Yogi"; }
    void Enter() override;
    void Update() override;

    eng::Vec2 targetPos;
    int32_t hitId = 0;

    static constexpr float kAnimSpeed = 0.8f;
    static constexpr int32_t kKillingHit = 4;

private:
    void HandleHit();
    float PictureX() const;
};
