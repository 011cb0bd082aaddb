#pragma once

class Monster;
class MonsterStateMachine;

// The idle several kinds share: stand, turn to the character when the first
// wait runs out, decide when the second does, then do nothing until left.
class TwoStepIdle {
public:
    enum class Step { Waiting, Turned, Decide, Done };

    // The generic idle entry, then both waits from the kind's data.
    void Enter(Monster& monster, MonsterStateMachine& machine);
    // Kinds that come back quicker after a chase set their own waits.
    void SetWaits(float first, float second) {
        idleTime = first;
        idleTime1 = second;
    }
    Step Update(Monster& monster);

    float idleTime = 0;
    float idleTime1 = 0;
};
