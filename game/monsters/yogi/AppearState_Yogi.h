#pragma once
#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

class YogaMaster;

// The drop: placed at a random spot of its room with the picture far up,
// it falls under a steady pull and scares the character as it lands.
class AppearState_Yogi : public MonState {
public:
    AppearState_Yogi(MonsterStateMachine& stateMachine, YogaMaster& yogi, Player* player);
    const char* name() const override { return "AppearState_Yogi"; }
    void Enter() override;
    void Update() override;

    eng::Vec2 gfxPos;
    float acceleration = 0;

    static constexpr float kPull = 24;
    static constexpr float kFallSoundDelay = 0.3f;

private:
    YogaMaster& yogi;
};
