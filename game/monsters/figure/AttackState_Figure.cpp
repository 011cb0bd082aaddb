/*
 * Leaps at the character and counts the "hit" events of the attack. Enter stops the chase, plays
 * the animation once with idle to follow, starts the leap and resets the count; OnHit then picks
 * knock-down, blow or kill from hitId. Update keeps the figure turned to the character's picture.
 */
#include "game/monsters/figure/AttackState_Figure.h"

#include "engine/time/Random.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/AttackLeap.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/figure/Figure.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

namespace {
constexpr float kVolume = 0.8f;
constexpr float kRoarDelay = 0.3f;
constexpr int kKnockVibration = 50;
constexpr int kKillVibration = 150;
constexpr int32_t kKillingHit = 5;
}  // namespace

AttackState_Figure::AttackState_Figure(MonsterStateMachine& machine, Figure& owner, Player* character)
    : MonState(machine, owner, character), figure(owner) {
    stateMachine.AddHandleEvent([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        if (event.name == "hit") OnHit();
    });
}

// Prefers the character's graphic, whose x may differ from that of its body. Without a character
// it returns the figure's own x.
float AttackState_Figure::PictureX() const {
    const Player* character = player.get();
    if (!character) return figure.position().x;
    if (character->graphic) return character->graphic->position().x;
    return character->transform().position().x;
}

void AttackState_Figure::Enter() {
    figure.StopChase();
    stateMachine.PlayAnim(monData.attackAnim, false, 1, [this] { stateMachine.ChangeState(stateMachine.idleState()); });
    Player* character = player.get();
    // The 2 and -0.5 are given again in the Aim below; change them together, or targetPos stops
    // matching the leap.
    if (character) targetPos = AttackLeap::Target(character->pos, figure.position().x, 2, -0.5f);
    // The two components are the ends of a range from which the launch speed is drawn for each
    // attack.
    const eng::Vec2 launch = monData.leapLaunchSpeed;
    const float launchSpeed = eng::Random::Current().Range(launch.x, launch.y);
    eng::Ref<Player> target = player;
    StartSequence(AttackLeap::Run(
        &figure, target, AttackLeap::Aim{2, -0.5f, 0, true}, launchSpeed, monData.leapRate,
        [this] {
            if (const Player* c = player.get()) figure.LookAt(c->transform().position().x);
        },
        [this] { figure.LookAt(PictureX()); }));
    // Reset on each entry, so an attack that follows a broken-off one begins with the knock-down
    // again.
    hitId = 0;
}

void AttackState_Figure::Update() {
    figure.LookAt(PictureX());
}

void AttackState_Figure::OnHit() {
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    Player* character = player.get();
    if (sound && gamePlay) sound->PlayRndSfx(0, kVolume, gamePlay->data().figurePunchs);
    if (hitId == 0) {
        if (sound && gamePlay) sound->PlaySfx(gamePlay->data().fingureJump, 0, kVolume, false);
        // Only the first hit asks whether the character is attackable; once it is down, later hits
        // land without asking. A miss here goes to idle.
        if (character && character->CanAttackBy(figure)) {
            character->Fall2Pepsi(-float(figure.lookDirX()));
        } else {
            stateMachine.ChangeState(stateMachine.idleState());
        }
        if (sound) sound->Vibrate(kKnockVibration);
    } else if (hitId < kKillingHit) {
        if (character) character->DedHit();
        if (sound) sound->Vibrate(kKnockVibration);
    } else {
        if (character) character->Ded(figure.monsterType);
        if (sound) {
            sound->Vibrate(kKillVibration);
            if (gamePlay) sound->PlaySfx(gamePlay->data().fingureRoar, kRoarDelay, kVolume, false);
        }
    }
    ++hitId;
}
