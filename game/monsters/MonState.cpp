/*
 * Keeps each state's sequences in its own scope, so StopSequences ends them together. monData is
 * bound once, at construction, to what data() returns then.
 */
#include "game/monsters/MonState.h"

#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

MonState::MonState(MonsterStateMachine& machine, Monster& owner, Player* character)
    : stateMachine(machine), monster(owner), monData(owner.data()), player(character) {}

eng::SequenceHandle MonState::StartSequence(eng::Sequence sequence) {
    return stateMachine.StartSequence(std::move(sequence), sequences_);
}

void MonState::StopSequences() {
    sequences_.StopAll();
}
