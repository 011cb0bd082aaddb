#pragma once
#include "game/monsters/MonState.h"

class SeekMon;

// Stops, brings its arm down and calls the bolt; chases again after it.
class AttackState_Seek : public MonState {
public:
    AttackState_Seek(MonsterStateMachine& stateMachine, SeekMon& seek, Player* player);
    const char* name() const override { return "AttackState_Seek"; }
    void Enter() override;

private:
    SeekMon& seek;
};
