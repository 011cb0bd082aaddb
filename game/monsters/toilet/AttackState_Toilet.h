#pragma once
#include "game/monsters/MonState.h"

class IdleState_Toilet;

// Rears up and snaps: every "hit" of the attack plays all the bite sounds
// and hurts an attackable character once. It comes back after a moment's
// idle, so it bites again while the character stays in reach.
class AttackState_Toilet : public MonState {
public:
    AttackState_Toilet(MonsterStateMachine& stateMachine, Monster& monster, Player* player);
    const char* name() const override { return "AttackState_Toilet"; }
    void Enter() override;
    void HandleEvent(const char* eventName);

    IdleState_Toilet* idleState = nullptr;

private:
    float PictureX() const;
    void BackToIdle();
};
