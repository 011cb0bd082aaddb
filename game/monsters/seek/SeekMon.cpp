/*
 * Builds the monster's states, switches the bolt on and off and carries out the strike. Attack
 * sets two things going side by side: the bolt's animation, whose end hides the bolt and runs the
 * finish callback, and the atk sequence, which places the bolt and tests for a hit. Init and
 * Destroy are a pair as well, the first asking for interstitial ads to be held back and the second
 * ending that request.
 */
#include "game/monsters/seek/SeekMon.h"

#include "engine/time/SequenceWait.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/seek/AppearState_Seek.h"
#include "game/monsters/seek/AttackState_Seek.h"
#include "game/monsters/seek/ChaseState_Seek.h"
#include "game/monsters/seek/IdleState_Seek.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
constexpr const char* kBoltAnim = "bolt";
constexpr float kBoltDelay = 0.3f;
constexpr float kAimWait = 0.2f;
constexpr float kStrikeWait = 0.1f;
constexpr float kBoltBelow = 0.2f;
}  // namespace

std::unique_ptr<MonState> SeekMon::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Seek>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> SeekMon::GetIdleState(Player* character) {
    return std::make_unique<IdleState_Seek>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> SeekMon::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Seek>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> SeekMon::GetAttackState(Player* character) {
    return std::make_unique<AttackState_Seek>(*stateMachine, *this, character);
}

std::string SeekMon::MissingContent() const {
    std::string missing = Monster::MissingContent();
    // What the base class finds is reported first; an empty result means nothing is missing.
    if (!missing.empty()) return missing;
    if (!boltSkeleton) return "boltSkeleton: the Seek strikes with a bolt and has none";
    return {};
}

void SeekMon::Awake() {
    Monster::Awake();
    if (boltSkeleton) boltSkeleton->gameObject().SetActive(false);
}

void SeekMon::Init(Room* room) {
    Monster::Init(room);
    if (GamePlay* gamePlay = GamePlay::instance()) gamePlay->IDemandNoInterAds(true);
}

void SeekMon::SetRoom(Room* room) {
    Monster::SetRoom(room);
    // The bolt is parented to the room and not to the monster, so it has to be moved at each
    // change of room. A null room leaves its parent as it was.
    if (boltSkeleton && room) boltSkeleton->transform().SetParent(&room->transform());
}

void SeekMon::Destroy() {
    // The bolt hangs under the room, so a strike cut short could leave it showing after the
    // monster has gone.
    if (boltSkeleton) boltSkeleton->gameObject().SetActive(false);
    Monster::Destroy();
    if (GamePlay* gamePlay = GamePlay::instance()) gamePlay->IDemandNoInterAds(false);
}

void SeekMon::Attack(std::function<void()> finishCallback) {
    if (eng::SkeletonAnimation* bolt = boltSkeleton.get()) {
        bolt->gameObject().SetActive(true);
        if (auto entry = bolt->SetAnimation(kBoltAnim, false)) {
            // The delay of 0.3 s equals the two waits in atk, 0.2 and 0.1, so the bolt starts to
            // play at about the time the hit is tested.
            entry->delay = kBoltDelay;
            // The callback holds a Ref and checks it, since the monster may be gone by the time
            // the animation ends.
            eng::Ref<SeekMon> self(this);
            entry->complete = [self, finish = std::move(finishCallback)](eng::TrackEntry&) {
                SeekMon* seek = self.get();
                if (!seek) return;
                if (seek->boltSkeleton) seek->boltSkeleton->gameObject().SetActive(false);
                if (finish) finish();
            };
        } else if (finishCallback) {
            finishCallback();  // no bolt animation: the strike ends at once
        }
    } else if (finishCallback) {
        finishCallback();
    }
    // Started in every case; without a bolt, atk ends after its first wait and deals no damage.
    StartSequence(atk());
}

eng::Sequence SeekMon::atk() {
    co_await eng::Wait(kAimWait);
    Player* character = player();
    eng::SkeletonAnimation* bolt = boltSkeleton.get();
    if (!character || !bolt) co_return;
    // The aim is fixed here, which leaves the character the next wait of 0.1 s to move away.
    bolt->transform().SetPosition({character->pos.x, character->pos.y - kBoltBelow, 0});
    co_await eng::Wait(kStrikeWait);
    // Both are looked up again because either may have gone during the wait.
    character = player();
    bolt = boltSkeleton.get();
    if (!character || !bolt) co_return;
    eng::Vec2 d = character->pos - bolt->transform().position().xy();
    if (const GamePlay* gamePlay = GamePlay::instance()) d.y *= gamePlay->ratioY;
    // Reach is measured from the bolt, not from the monster. A character who has not moved is
    // still 0.2 times ratioY away from it, so attackDist must be larger than that for standing
    // still to be punished.
    if (d.Length() < data().attackDist && character->CanAttackBy(*this))
        character->GetHit(data().damage, character->lookDir.x, monsterType);
}

void SeekMon::PlayStep() {
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay) sound->PlayRndSfxAtPosition(position(), false, 0, gamePlay->data().seekSteps);
}
