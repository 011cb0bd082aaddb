#pragma once
#include "game/monsters/MonIdleState.h"

class Halt;

// The character has left the room: it fades out and waits to be woken.
class IdleState_Halt : public MonIdleState {
public:
    IdleState_Halt(MonsterStateMachine& machine, Halt& owner, Player* player);
    const char* name() const override { return "IdleState_Halt"; }
    void Enter() override;

    Halt& halt;
};
