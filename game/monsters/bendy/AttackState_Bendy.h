#pragma once
#include "game/monsters/MonState.h"

// Lashes out: at the "hit" an attackable character that has entered the
// room dies, and it laughs a second later.
class AttackState_Bendy : public MonState {
public:
    AttackState_Bendy(MonsterStateMachine& stateMachine, Monster& monster, Player* player);
    const char* name() const override { return "AttackState_Bendy"; }
    void Enter() override;
    void Update() override;
    void HandleEvent(const char* eventName);

    static constexpr float kLaughDelay = 1;
    static constexpr float kLaughVolume = 1;

private:
    float PictureX() const;
};
