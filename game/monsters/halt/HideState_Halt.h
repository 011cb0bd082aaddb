#pragma once
#include "game/monsters/MonHidingState.h"

class Halt;

// The teleport: it vanishes with a sound and, while the character can be
// reached, stands in front of it again on the next frame. The vanishing is
// seen only while the character is out of reach.
class HideState_Halt : public MonHidingState {
public:
    HideState_Halt(MonsterStateMachine& machine, Halt& owner, Player* player);
    const char* name() const override { return "HideState_Halt"; }
    void Enter() override;
    void Update() override;

    static constexpr float kTeleVolume = 0.4f;
    Halt& halt;

private:
    bool Reachable() const;
};
