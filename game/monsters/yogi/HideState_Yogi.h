#pragma once
#include "engine/core/Math.h"
#include "game/monsters/MonHidingState.h"

class YogaMaster;

// Rises back up out of sight, and drops again at a new spot once the
// character can be reached. The picture is moved, never hidden.
class HideState_Yogi : public MonHidingState {
public:
    HideState_Yogi(MonsterStateMachine& stateMachine, YogaMaster& yogi, Player* player);
    const char* name() const override { return "HideState_Yogi"; }
    void Enter() override;
    void Update() override;

    eng::Vec2 gfxPos;
    static constexpr float kRiseRate = 8;

private:
    YogaMaster& yogi;
};
