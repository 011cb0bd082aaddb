#include "game/monsters/MonState.h"

#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

MonState::MonState(MonsterStateMachine& machine, Monster& owner, Player* character)
    : stateMachine(machine), monster(owner), monData(owner.data()), player(character) {
    sequences_.reserve(4);
}

eng::SequenceHandle MonState::StartSequence(eng::Sequence sequence) {
    std::erase_if(sequences_, [this](eng::SequenceHandle h) { return !stateMachine.IsRunning(h); });
    const eng::SequenceHandle handle = stateMachine.StartSequence(std::move(sequence));
    if (handle) sequences_.push_back(handle);
    return handle;
}

void MonState::StopSequences() {
    for (eng::SequenceHandle handle : sequences_)
        stateMachine.StopSequence(handle);
    sequences_.clear();
}
