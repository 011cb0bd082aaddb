#pragma once
#include "game/monsters/MonIdleState.h"
#include "game/monsters/TwoStepIdle.h"

class ToiletMon;

// Awake and looking about: it wakes with a sound, turns to the character,
// then chases or goes back to sleep. After a chase or a bite the waits are
// short, so a character in reach is bitten again and again.
class IdleState_Toilet : public MonIdleState {
public:
    IdleState_Toilet(MonsterStateMachine& stateMachine, ToiletMon& toiletMon, Player* player);
    const char* name() const override { return "IdleState_Toilet"; }
    void Enter() override;
    void Update() override;
    // The next idle waits only a moment.
    void NoMoreWait() { noWait = true; }

    static constexpr float kShortWait = 0.02f;

    ToiletMon& toiletMon;
    TwoStepIdle idle;
    bool noWait = false;
};
