#pragma once
#include "game/audio/HeldSource.h"
#include "game/monsters/MonState.h"
#include "game/monsters/StandardChase.h"

// Scurries after the character with a looping skitter, pushed apart from
// the other spiders. Its first pounce waits out a short delay of its own,
// so a swarm does not leap all at once.
class ChaseState_Spider : public MonState {
public:
    ChaseState_Spider(MonsterStateMachine& stateMachine, Monster& monster, Player* player);
    const char* name() const override { return "ChaseState_Spider"; }
    void Enter() override;
    void Update() override;
    void Exit() override;

    HeldSource audioSource;
    float delayTime = 0;
    StandardChase chase;
};
