/*
 * Builds the toilet's states and ties its trigger area to them. Init and WakeUp arm the area, a
 * contact disarms it and moves to idle, and the idle state arms it again when it gives up on the
 * character. Disabling or destroying the monster stops the running sound held by the chase state.
 */
#include "game/monsters/toilet/ToiletMon.h"

#include "engine/core/Log.h"
#include "engine/physics/TriggerRelay.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/toilet/AppearState_Toilet.h"
#include "game/monsters/toilet/AttackState_Toilet.h"
#include "game/monsters/toilet/ChaseState_Toilet.h"
#include "game/monsters/toilet/IdleState_Toilet.h"

std::unique_ptr<MonState> ToiletMon::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Toilet>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> ToiletMon::GetIdleState(Player* character) {
    return std::make_unique<IdleState_Toilet>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> ToiletMon::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Toilet>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> ToiletMon::GetAttackState(Player* character) {
    return std::make_unique<AttackState_Toilet>(*stateMachine, *this, character);
}

// Returns the first problem found, or an empty string when there is none. The base class's
// findings take precedence.
std::string ToiletMon::MissingContent() const {
    std::string missing = Monster::MissingContent();
    if (!missing.empty()) return missing;
    if (!triggerCol) return "triggerCol: the toilet monster has no area to wake by";
    if (!triggerCol->isTrigger) return "triggerCol: its collider is solid, not a trigger";
    const eng::GameObject& area = triggerCol->gameObject();
    // A collider on the monster itself needs no relay. One on another object passes only if that
    // object is a direct child with a TriggerRelay; a grandchild is reported even if it has one.
    const bool relayed = area.parent() == &gameObject() && area.GetComponent<eng::TriggerRelay>();
    if (&area != &gameObject() && !relayed)
        return "triggerCol: " + area.name +
               " is neither the monster itself nor a child with a TriggerRelay, so its contacts never wake it";
    return {};
}

void ToiletMon::Init(Room* room) {
    Monster::Init(room);
    // Without its area it still wakes when the character comes near.
    if (!triggerCol) eng::Log::Warn("toilet monster " + gameObject().name + ": " + MissingContent());
    // Stand skips a missing area, so this is fine after the warning too.
    Stand(false);
}

void ToiletMon::WakeUp() {
    // A room switched off mid-chase left the trigger disarmed: it sleeps armed.
    Stand(false);
    if (stateMachine) stateMachine->ChangeState(stateMachine->appearState());
}

// The unchecked cast relies on the chase slot being filled by GetChaseState above. A missing
// machine or an empty slot gives null, which StopSounds tests.
ChaseState_Toilet* ToiletMon::chase() const {
    return stateMachine ? static_cast<ChaseState_Toilet*>(stateMachine->chaseState()) : nullptr;
}

void ToiletMon::StopSounds() {
    if (ChaseState_Toilet* running = chase()) running->StopSound();
}

void ToiletMon::Disable() {
    StopSounds();
}

void ToiletMon::Destroy() {
    // Comes before the base teardown because the sound is found through the state machine.
    StopSounds();
    Monster::Destroy();
}

void ToiletMon::OnTriggerEnter(eng::Collider&) {
    // Contacts are ignored until the idle state exists, and while the monster is hiding.
    if (!stateMachine || !stateMachine->idleState()) return;
    if (stateMachine->currentState() == stateMachine->hidingState()) return;
    // Disarmed before the change, so that further contacts with the area do not restart the idle.
    Stand(true);
    stateMachine->ChangeState(stateMachine->idleState());
}

void ToiletMon::Stand(bool up) {
    if (eng::Collider* area = triggerCol.get()) area->SetEnabled(!up);
}
