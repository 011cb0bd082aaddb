/*
 * Checks the room for space, turns room events into state changes, and keeps the sound and hit
 * test that the states share. Init settles away_ before the base Init runs; from then on the flag
 * stops the sound and the changes that would bring the Halt out. The hit clock lives here and not
 * in a state, so going from appearing to chasing does not reset the interval.
 */
#include "game/monsters/halt/Halt.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/halt/AppearState_Halt.h"
#include "game/monsters/halt/ChaseState_Halt.h"
#include "game/monsters/halt/HideState_Halt.h"
#include "game/monsters/halt/IdleState_Halt.h"
#include "game/player/Player.h"
#include "game/world/GameData.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/RoomMonsterTrigger.h"
#include "game/world/Tuning.h"

namespace {
std::string Units(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}
}  // namespace

std::unique_ptr<MonState> Halt::GetAppearState(Player* character) {
    PlaySound();
    return std::make_unique<AppearState_Halt>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> Halt::GetIdleState(Player* character) {
    return std::make_unique<IdleState_Halt>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Halt::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Halt>(*stateMachine, *this, character);
}

std::unique_ptr<MonHidingState> Halt::GetHidingState(Player* character) {
    return std::make_unique<HideState_Halt>(*stateMachine, *this, character);
}

std::string Halt::MissingContent() const {
    std::string missing = Monster::MissingContent();
    if (!missing.empty()) return missing;
    if (!boxCol) return "boxCol: no hit area";
    return {};
}

std::string Halt::RoomProblem(const Room& room, const GameData& tuning) const {
    // The floor is narrowest at the back: it must hold the spot ahead there too.
    const float back = tuning.romRangeY.y;
    // The floor's half width shrinks with depth. With depths -5.4 to -2.1, a tilt of 33 and a
    // right end of 9, the ratio is 0.9 and the end 8.1: a trigger at x 2 leaves 6.1 and passes,
    // one at x 3 leaves 5.1 and fails.
    const float ratio = 1 - (back - tuning.romRangeY.x) / room.tiltValue;
    const float rightEnd = tuning.romRangeX.y * ratio;
    const float roomX = room.transform().position().x;
    std::vector<RoomMonsterTrigger*> triggers;
    room.gameObject().GetComponentsInChildren(triggers, true);
    for (const RoomMonsterTrigger* trigger : triggers) {
        const float x = trigger->transform().position().x - roomX;
        const float ahead = rightEnd - x;
        if (ahead >= kAhead) continue;
        return trigger->gameObject().name + ": at x " + Units(x) + " it leaves " + Units(ahead) +
               " units of floor ahead at the back of the room; a Halt needs " + Units(kAhead);
    }
    return {};
}

void Halt::Init(Room* room) {
    // No room counts as no problem. The result must be known before Monster::Init, so that a state
    // or SetRoom reached from there already sees it.
    const std::string problem = room ? RoomProblem(*room, Tuning::data()) : std::string();
    away_ = !problem.empty();
    if (away_) eng::Log::Warn("halt in room " + room->gameObject().name + ": " + problem + "; it stays away");
    Monster::Init(room);
    if (!away_ || !stateMachine) return;
    // Comes after the base Init to replace whatever state that left behind.
    stateMachine->ChangeState(stateMachine->idleState());
    Hide(true);
}

void Halt::SetRoom(Room* room) {
    Monster::SetRoom(room);
    if (stateMachine && !away_) stateMachine->ChangeState(stateMachine->appearState());
}

void Halt::WakeUp() {
    if (away_ || !stateMachine) return;
    // Delayed because entering the hiding state stops the sound; started right here it would be
    // cut off at once.
    Invoke([this] { PlaySound(); }, kSoundDelay);
    stateMachine->ChangeState(stateMachine->hidingState());
}

void Halt::NoMorePlayer() {
    if (stateMachine) stateMachine->ChangeState(stateMachine->idleState());
    Disable();
}

void Halt::Disable() {
    StopSound();
}

void Halt::Destroy() {
    StopSound();
    Monster::Destroy();
}

void Halt::PlaySound() {
    // A source still held means the sound is running, so calls from several places do not stack
    // up.
    if (away_ || audioSource.get()) return;
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (!sound || !gamePlay) return;
    audioSource.Hold(sound->PlaySfx(gamePlay->data().halt, 0, 1, true));
}

void Halt::StopSound() {
    audioSource.Stop();
}

eng::Vec2 Halt::SpotAhead(const Player& character) const {
    // A character at x 10 facing left gives x 4; with an axisDir.x of 0 the spot would be the
    // character's own.
    return character.pos + eng::Vec2{kAhead * float(character.axisDir.x), 0};
}

void Halt::Scanning() {
    // Stands before the interval check so that the sound follows on every call, not only on hit
    // tests.
    if (eng::AudioSource* source = audioSource.get()) source->transform().SetPosition({position().x, position().y, 0});
    const double now = eng::Time::Current().time();
    if (!(now > nextTime)) return;
    // Set even if the test then finds nothing, so someone stepping in can have up to 0.3 seconds
    // before being hit.
    nextTime = now + kHitInterval;
    const eng::BoxCollider* area = boxCol.get();
    const GamePlay* gamePlay = GamePlay::instance();
    if (!area || !gamePlay) return;
    cols.clear();
    eng::Physics::OverlapBoxAll(area->transform().position().xy(), area->size, 0, gamePlay->data().playerLM, cols);
    Player* character = player();
    for (const eng::Collider* collider : cols) {
        // Compares objects, not colliders; the return after the hit keeps a character with several
        // colliders from being hit twice.
        if (!character || &collider->gameObject() != &character->gameObject()) continue;
        if (!character->CanAttackBy(*this)) return;
        // The sign tells the side the Halt is on: at x 5 against a character at x 3 it is
        // positive.
        character->GetHit(data().damage, eng::SignOrOne(position().x - character->pos.x), monsterType);
        return;
    }
}
