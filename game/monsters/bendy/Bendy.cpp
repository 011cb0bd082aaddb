/*
 * Builds the monster's four states and holds the effects they share: the flash with its delayed
 * turn, the swap between statue and monster, and one held sound. A touch runs BendyTransform,
 * which starts TurnLater; when its wait ends, turn() enters idle and puts a sound in audioSource.
 * The chase state moves that sound along through UpdateSoundPos, and Disable and Destroy stop it.
 */
#include "game/monsters/bendy/Bendy.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/time/SequenceWait.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/bendy/AppearState_Bendy.h"
#include "game/monsters/bendy/AttackState_Bendy.h"
#include "game/monsters/bendy/ChaseState_Bendy.h"
#include "game/monsters/bendy/IdleState_Bendy.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

std::unique_ptr<MonState> Bendy::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Bendy>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> Bendy::GetIdleState(Player* character) {
    return std::make_unique<IdleState_Bendy>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Bendy::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Bendy>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Bendy::GetAttackState(Player* character) {
    return std::make_unique<AttackState_Bendy>(*stateMachine, *this, character);
}

std::string Bendy::MissingContent() const {
    std::string missing = Monster::MissingContent();
    if (!missing.empty()) return missing;
    if (!statue) return "statue: Bendy has no statue picture to stand as";
    // An object without children skips the test, since front() of an empty list is undefined.
    const auto& children = gameObject().children();
    if (!children.empty() && statue.get() == children.front().get())
        return "statue: the statue is the monster's own picture (its first child), which hides while it is a statue";
    return {};
}

void Bendy::Init(Room* room) {
    Monster::Init(room);
    // Without a statue it is an invisible statue that still turns when approached.
    if (!statue) eng::Log::Warn("bendy " + gameObject().name + ": " + MissingContent());
}

void Bendy::Disable() {
    audioSource.Stop();
}

void Bendy::Destroy() {
    audioSource.Stop();
    Monster::Destroy();
}

// The collider itself is not looked at: whatever enters, the character's being attackable decides.
void Bendy::OnTriggerEnter(eng::Collider&) {
    const Player* character = player();
    if (character && character->CanAttackBy(*this)) BendyTransform();
}

// The flash needs a room, the turn does not. One flash of 0.2 on and 0.2 off adds up to 0.4, just
// under the 0.44 of kTurnDelay.
void Bendy::BendyTransform() {
    if (Room* room = currentRoom()) room->LightFlashing(kFlashes, kFlashOn, kFlashOff);
    StartSequence(TurnLater());
}

eng::Sequence Bendy::TurnLater() {
    co_await eng::Wait(kTurnDelay);
    turn();
}

void Bendy::turn() {
    if (stateMachine) stateMachine->ChangeState(stateMachine->idleState());
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay)
        audioSource.Hold(sound->PlayRndSfxAtPosition(position(), false, 0, gamePlay->data().bendyTransform));
}

void Bendy::Turn2Statue(bool turn) {
    eng::GameObject* picture = statue.get();
    if (!picture) return;
    if (turn) {
        // It stands where Bendy stopped: as deep into the room, as small.
        eng::Transform& placed = picture->transform();
        const float ratio = currentRoom() ? currentRoom()->GetSpaceRatio(position().y) : 1.0f;
        // The size is replaced, not multiplied, so repeated calls do not shrink it; only the sign
        // of x survives, which keeps the side it faces. A scale x of -2 with a ratio of 0.5
        // becomes -0.5 wide and 0.5 high.
        placed.localScale = {eng::SignOrOne(placed.localScale.x) * ratio, ratio, placed.localScale.z};
    }
    picture->SetActive(turn);
    // The mirroring of the statue carries over, so the monster faces the way the statue did.
    if (!turn) Look(int32_t(eng::SignOrOne(picture->transform().localScale.x)));
}

void Bendy::UpdateSoundPos() {
    if (eng::AudioSource* source = audioSource.get()) source->transform().SetPosition({position().x, position().y, 0});
}
