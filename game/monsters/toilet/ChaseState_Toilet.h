#pragma once
#include "game/audio/HeldSource.h"
#include "game/monsters/MonState.h"
#include "game/monsters/StandardChase.h"

// Runs at the character with its scrabbling loop, re-planning twice a
// second, and bites once within reach; a character out of reach sends it
// to a short idle.
class ChaseState_Toilet : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "ChaseState_Toilet"; }
    void Enter() override;
    void Update() override;
    void Exit() override;
    // The running loop stops with the chase, and when the room is switched off.
    void StopSound() { audioSource.Stop(); }

    static constexpr float kRunSpeed = 1.5f;

    StandardChase chase;
    HeldSource audioSource;
};
