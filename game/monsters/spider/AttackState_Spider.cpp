/*
 * Runs the attack as one long sequence: aim, wait briefly, leap frame by frame, then bite or miss.
 * Enter plays the first attack animation and starts aim, which loops for as long as misses end
 * close to the character. It leaves the loop by returning to the chase, by removing the spider
 * after a bite, or by simply ending when the character is gone.
 */
#include "game/monsters/spider/AttackState_Spider.h"

#include "engine/physics/Physics.h"
#include "engine/time/Random.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/AttackLeap.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/Tuning.h"

namespace {
constexpr float kVolume = 0.8f;

void Play(const eng::ClipAsset& clip) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(clip, 0, kVolume, false);
}

// Null when there is no GamePlay; the callers then skip their sound and the pounce goes on.
const GameData* Data() {
    const GamePlay* gamePlay = GamePlay::instance();
    return gamePlay ? &gamePlay->data() : nullptr;
}
}  // namespace

void AttackState_Spider::Enter() {
    pounces = 0;
    Pounce();
    StartSequence(aim());
}

void AttackState_Spider::Pounce() {
    stateMachine.PlayAnim(monData.attackAnim, false, 1);
    ++pounces;
}

eng::Sequence AttackState_Spider::aim() {
    for (;;) {
        // Fetched anew for each pounce. A character at x 5 with a velocity of 3 is aimed at x 5.6,
        // given the lead of 0.2 s.
        Player* character = player.get();
        if (!character) co_return;
        // Fixed now: the leap does not follow a character who turns.
        target = character->pos + character->velocity * kLead;
        eng::Random& random = eng::Random::Current();
        // The wait follows the aim, so a character who changes course in it can already spoil the
        // pounce.
        for (float wait = random.Range(0.1f, 0.15f); wait > 0;) {
            co_await eng::NextFrame();
            wait -= eng::Time::Current().deltaTime();
        }
        monster.LookAt(target.x);
        AttackLeap leap;
        const eng::Vec2 launch = monData.leapLaunchSpeed;
        leap.Begin(monster.position(), target, random.Range(launch.x, launch.y), monData.leapRate);
        // From here the leap sets the position itself, so chase movement has to stop first.
        monster.StopChase();
        if (const GameData* data = Data()) Play(data->spiderJump);
        for (;;) {
            // The step's position is applied before landed is tested, so the final step also moves
            // the spider.
            const bool landed = leap.Step(eng::Time::Current().deltaTime());
            monster.SetPos(leap.ground());
            monster.Jump(leap.lift());
            if (landed) break;
            co_await eng::NextFrame();
        }
        // The leap lasts several frames, so the character may have gone since it was last fetched.
        character = player.get();
        if (!character) co_return;
        if (eng::Physics::OverlapCircle(monster.position(), kBiteRadius, Tuning::data().playerLM)) {
            // Touching a character that passes neither test causes no bite and leaves the spider
            // alive to chase again.
            if (character->CanAttackBy(monster) || character->pepsi) {
                if (const GameData* data = Data()) Play(data->spiderBite);
                character->GetHit(monData.damage, eng::SignOrOne(monster.position().x - character->pos.x),
                                  monster.monsterType);
                // Bitten once, then gone, even when the bite found the character already down.
                if (Room* room = monster.currentRoom()) {
                    room->KillMonster(&monster);
                } else {
                    // With no room there is no list to be taken out of, so the spider is destroyed
                    // directly.
                    monster.Destroy();
                }
            } else {
                stateMachine.ChangeState(stateMachine.chaseState());
            }
            // The sequence ends on every branch of a touch, so nothing below runs on a spider that
            // has been removed.
            co_return;
        }
        if (const GameData* data = Data()) Play(data->spiderDrop);
        for (float pause = kMissPause; pause > 0;) {
            co_await eng::NextFrame();
            pause -= eng::Time::Current().deltaTime();
            monster.Avoidance();
        }
        character = player.get();
        if (!character) co_return;
        // Measured after the pause, from where both are now. At attackDist or less the loop goes
        // round again without leaving the state, so pounces keeps counting up.
        if ((monster.position() - character->pos).Length() > monData.attackDist) {
            stateMachine.ChangeState(stateMachine.chaseState());
            co_return;
        }
        // Only plays the animation and counts; the loop itself takes the new aim, so no second
        // sequence is started.
        Pounce();
    }
}
