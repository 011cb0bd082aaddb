/*
 * Builds the spider's states and turns room events into state changes: entering a room starts the
 * chase, and waking goes back to the appear state. Disabling or destroying the spider silences the
 * sound that its chase state holds. The factories dereference stateMachine, so it has to exist
 * before they are called.
 */
#include "game/monsters/spider/Spider.h"

#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/spider/AppearState_Spider.h"
#include "game/monsters/spider/AttackState_Spider.h"
#include "game/monsters/spider/ChaseState_Spider.h"

std::unique_ptr<MonState> Spider::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Spider>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Spider::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Spider>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Spider::GetAttackState(Player* character) {
    return std::make_unique<AttackState_Spider>(*stateMachine, *this, character);
}

void Spider::SetRoom(Room* room) {
    Monster::SetRoom(room);
    // During Init the slots are still empty: the appear state comes first.
    if (stateMachine && stateMachine->chaseState()) stateMachine->ChangeState(stateMachine->chaseState());
}

void Spider::WakeUp() {
    if (stateMachine) stateMachine->ChangeState(stateMachine->appearState());
}

void Spider::StopSkitter() {
    if (!stateMachine) return;
    // The sound is reached through the chase slot, whichever state is current. An empty slot gives
    // null and nothing is stopped.
    if (auto* chase = dynamic_cast<ChaseState_Spider*>(stateMachine->chaseState())) chase->audioSource.Stop();
}

void Spider::Disable() {
    StopSkitter();
}

void Spider::Destroy() {
    // StopSkitter needs the state machine, so it runs before the base class tears the monster
    // down.
    StopSkitter();
    Monster::Destroy();
}
