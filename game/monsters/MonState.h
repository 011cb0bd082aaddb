#pragma once
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/time/SequenceHandle.h"
#include "engine/time/SequenceScope.h"

class MonsterStateMachine;
class Monster;
class Player;
struct MonsterData;

// One behaviour of a monster over time. States are built once per monster
// and re-entered many times: fields keep their values between visits unless
// Enter resets them.
class MonState {
public:
    MonState(MonsterStateMachine& stateMachine, Monster& monster, Player* player);
    virtual ~MonState() = default;
    MonState(const MonState&) = delete;
    MonState& operator=(const MonState&) = delete;

    // For the report and the tests: the class name of the state.
    virtual const char* name() const = 0;
    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}

    // Every sequence a state runs starts here: it belongs to the state and is
    // stopped when the state is left, before its Exit runs.
    eng::SequenceHandle StartSequence(eng::Sequence sequence);
    void StopSequences();

protected:
    MonsterStateMachine& stateMachine;
    Monster& monster;
    const MonsterData& monData;
    eng::Ref<Player> player;

private:
    eng::SequenceScope sequences_;
};
