/*
 * Leaps on the character and turns the attack animation's "hit" events into a knockdown, strikes
 * and a kill. Enter starts the animation and, beside it, the leap sequence with its own take-off
 * and landing callbacks. Update keeps the monster facing the character, while HandleHit advances
 * hitId to choose what each event does. The animation's callback returns the machine to idle.
 */
#include "game/monsters/yogi/AttackState_Yogi.h"

#include "engine/time/Random.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/AttackLeap.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

namespace {
constexpr float kVolume = 0.8f;
// Target 2 short of the character on its own side, level at the start and
// a little behind it in depth while it follows.
constexpr AttackLeap::Aim kAim{2, 0, 0.5f, true};

// Takes a member pointer instead of a clip, so the game data is read only once GamePlay is known
// to exist.
void Play(const eng::ClipAsset GameData::*clip) {
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay) sound->PlaySfx(gamePlay->data().*clip, 0, kVolume, false);
}
}  // namespace

AttackState_Yogi::AttackState_Yogi(MonsterStateMachine& machine, Monster& owner, Player* character)
    : MonState(machine, owner, character) {
    // Added once per state object; adding it in Enter would count each hit several times after the
    // first attack.
    stateMachine.AddHandleEvent([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        if (event.name == "hit") HandleHit();
    });
}

float AttackState_Yogi::PictureX() const {
    const Player* character = player.get();
    // Without a character the monster's own x stands in, so the callers need no check of their
    // own.
    if (!character) return monster.position().x;
    if (character->graphic) return character->graphic->position().x;
    return character->transform().position().x;
}

void AttackState_Yogi::Enter() {
    monster.StopChase();
    MonsterStateMachine* machine = &stateMachine;
    stateMachine.PlayAnim(monData.attackAnim, false, kAnimSpeed,
                          [machine] { machine->ChangeState(machine->idleState()); });
    if (const Player* character = player.get())
        targetPos = AttackLeap::Target(character->pos, monster.position().x, kAim.reach, kAim.startDepth);
    // The two components are the bounds of a range, not a direction: each leap draws its speed
    // between x and y.
    const eng::Vec2 launch = monData.leapLaunchSpeed;
    const float launchSpeed = eng::Random::Current().Range(launch.x, launch.y);
    StartSequence(AttackLeap::Run(
        &monster, player, kAim, launchSpeed, monData.leapRate,
        [this] {
            if (const Player* c = player.get()) monster.LookAt(c->transform().position().x);
            Play(&GameData::yogiJump);
        },
        [this] {
            monster.LookAt(PictureX());
            Play(&GameData::yogiLand);
        }));
    // Every attack has to start with the knockdown. A count left from the last attack would go
    // straight to the strikes.
    hitId = 0;
}

void AttackState_Yogi::Update() {
    monster.LookAt(PictureX());
}

void AttackState_Yogi::HandleHit() {
    Player* character = player.get();
    // Only the first hit checks reach, and a miss ends the attack by going to idle. Later hits
    // need just a character.
    if (hitId == 0) {
        if (character && character->CanAttackBy(monster)) {
            // The direction is opposite to the monster's facing: looking towards 1 passes -1.
            character->Fall2Pepsi(-float(monster.lookDirX()));
        } else {
            stateMachine.ChangeState(stateMachine.idleState());
        }
    } else {
        SoundManager* sound = SoundManager::instance();
        const GamePlay* gamePlay = GamePlay::instance();
        if (sound && gamePlay) sound->PlayRndSfx(0, kVolume, gamePlay->data().yogiBites);
        if (character) {
            // Values 1, 2 and 3 strike; from kKillingHit, which is 4, the character dies.
            if (hitId < kKillingHit) {
                character->DedHit();
            } else {
                character->Ded(monster.monsterType);
            }
        }
    }
    // Counts a missed first hit as well, which Enter's reset undoes for the next attack.
    ++hitId;
}
