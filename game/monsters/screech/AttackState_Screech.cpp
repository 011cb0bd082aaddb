/*
 * Counts down a wind-up while keeping the monster behind the character, then runs one of two
 * sequences: the strike, or being caught if the character turns round first. Enter arms the timer
 * and Update spends it; once it is at zero or less a sequence has been started and Update does
 * nothing more. Both sequences end by switching to hiding.
 */
#include "game/monsters/screech/AttackState_Screech.h"

#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/screech/Screech.h"
#include "game/player/Player.h"

namespace {
constexpr float kStrikeDelay = 0.1f;
constexpr float kAfterStrike = 0.4f;
constexpr float kCaughtTime = 0.3f;
constexpr float kWindUpVolume = 0.8f;
}  // namespace

AttackState_Screech::AttackState_Screech(MonsterStateMachine& machine, Screech& owner, Player* character)
    : MonState(machine, owner, character), screech(owner) {}

void AttackState_Screech::Enter() {
    prepareAttack = kWindUp;
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(monData.attackClip, 0, kWindUpVolume, false);
}

void AttackState_Screech::Update() {
    if (prepareAttack <= 0) return;
    Player* character = player.get();
    if (!character) return;
    prepareAttack -= eng::Time::Current().deltaTime();
    dir2Player = eng::SignOrOne(character->pos.x - screech.position().x);
    f2f = screech.FaceToFace(*character);
    if (f2f) {
        // Faced even in the very frame the wind-up runs out: caught, no strike.
        StartSequence(catchRedHanded());
        // Without this the next Update would start a further sequence on top of the one just
        // begun.
        prepareAttack = 0;
        return;
    }
    // Has to come after the face check: PlaceBehind turns the monster the way the character faces,
    // which would wipe out the turn being looked for.
    screech.PlaceBehind(*character);
    if (prepareAttack <= 0) StartSequence(attack());
}

eng::Sequence AttackState_Screech::attack() {
    co_await eng::Wait(kStrikeDelay);
    screech.Hide(false);
    if (!monData.attackAnim.empty()) stateMachine.PlayAnim(monData.attackAnim, false, 1);
    Player* character = player.get();
    // The direction points from the character to the monster: with the monster at x 3 and the
    // character at x 5 it is -1.
    if (character && character->CanAttackBy(screech))
        character->GetHit(monData.damage, eng::SignOrOne(screech.position().x - character->pos.x), screech.monsterType);
    co_await eng::Wait(kAfterStrike);
    stateMachine.ChangeState(stateMachine.hidingState());
}

eng::Sequence AttackState_Screech::catchRedHanded() {
    screech.Hide(false);
    co_await eng::Wait(kCaughtTime);
    stateMachine.ChangeState(stateMachine.hidingState());
}
