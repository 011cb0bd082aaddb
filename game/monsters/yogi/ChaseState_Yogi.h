#pragma once
#include "game/monsters/MonState.h"
#include "game/monsters/StandardChase.h"

// Runs at the character while it can be reached; loses it to idle otherwise.
class ChaseState_Yogi : public MonState {
public:
    ChaseState_Yogi(MonsterStateMachine& stateMachine, Monster& monster, Player* player);
    const char* name() const override { return "ChaseState_Yogi"; }
    void Enter() override;
    void Update() override;

    StandardChase chase;
    static constexpr float kRunSpeed = 1.5f;
};
