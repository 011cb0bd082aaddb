/*
 * Runs the hum and the deadly area of a hovering monster. Start and WakeUp schedule PlaySound
 * after a short delay, and SetRoom re-enters the appear state so that it takes its spot in the new
 * room. The idle state calls Scanning every frame, which limits its own rate through nextTime.
 */
#include "game/monsters/eyes/Eyes.h"

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/eyes/AppearState_Eyes.h"
#include "game/monsters/eyes/IdleState_Eyes.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

namespace {
constexpr float kHumDistance = 40;
}  // namespace

std::unique_ptr<MonState> Eyes::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Eyes>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> Eyes::GetIdleState(Player* character) {
    return std::make_unique<IdleState_Eyes>(*stateMachine, *this, character);
}

std::string Eyes::MissingContent() const {
    std::string missing = Monster::MissingContent();
    if (!missing.empty()) return missing;
    if (!deadRay) return "deadRay: no deadly area";
    return {};
}

void Eyes::Start() {
    Invoke([this] { PlaySound(); }, kSoundDelay);
}

void Eyes::SetRoom(Room* room) {
    Monster::SetRoom(room);
    if (stateMachine) stateMachine->ChangeState(stateMachine->appearState());
}

void Eyes::WakeUp() {
    Monster::WakeUp();
    Invoke([this] { PlaySound(); }, kSoundDelay);
}

void Eyes::Disable() {
    audioSource.Stop();
}

void Eyes::Destroy() {
    Disable();
    Monster::Destroy();
}

void Eyes::PlaySound() {
    // Start, WakeUp and the idle state all come here; a source still held means that no second hum
    // is started over the first.
    if (audioSource.get()) return;
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (!sound || !gamePlay) return;
    audioSource.Hold(sound->PlaySfxAPosition(gamePlay->data().eyesScan, position(), 1, true, kHumDistance, 0));
}

eng::Vec2 Eyes::rayCenter() const {
    return deadRay ? deadRay->transform().position().xy() : position();
}

// Only the local scale counts, so a scaled parent does not change the tested box.
eng::Vec2 Eyes::raySize() const {
    if (!deadRay) return {0, 0};
    const eng::Vec3 scale = deadRay->transform().localScale;
    return {scale.x, scale.y};
}

void Eyes::Scanning() {
    const double now = eng::Time::Current().time();
    if (!(now > nextTime)) return;
    // Counted from now, so a long frame is followed by one test and not a burst: a test at 1.00
    // allows the next after 1.18. It is set before the checks below, so a test that finds nothing
    // uses up the interval too.
    nextTime = now + kScanInterval;
    Player* character = player();
    if (!character || !deadRay || !character->CanAttackBy(*this)) return;
    const GamePlay* gamePlay = GamePlay::instance();
    if (!gamePlay) return;
    cols_.clear();
    if (eng::Physics::OverlapBoxAll(rayCenter(), raySize(), 0, gamePlay->data().playerLM, cols_) == 0) return;
    // Being in the box is not enough: an axisDir.x of -1 against a lookDirX of 1 ends here without
    // damage.
    if (character->axisDir.x != lookDirX()) return;
    character->GetHit(data().damage, eng::SignOrOne(position().x - character->pos.x), monsterType);
}
