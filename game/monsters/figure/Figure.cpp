/*
 * Hunts by hearing. ListeningPlayerStep measures how far the character moved since the last call,
 * adds up the moves that are not silent and, at hearDistance, calls heardPlayerStep, which starts
 * or renews the chase. SetRoom sets the point from which listening starts, so it comes before the
 * first listening. The first detection also plays a sound, held in audioSource so that
 * UpdateAudioPos can move it with the figure.
 */
#include "game/monsters/figure/Figure.h"

#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/figure/AppearState_Figure.h"
#include "game/monsters/figure/AttackState_Figure.h"
#include "game/monsters/figure/ChaseState_Figure.h"
#include "game/monsters/figure/IdleState_Figure.h"
#include "game/monsters/figure/WanderingState_Figure.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
// Positions are floats: a step of exactly the silent length measures a few
// ulps over it far from the origin, and must still be silent.
constexpr float kStepRounding = 1e-4f;
constexpr float kDetectVolume = 0.8f;
constexpr float kDetectDistance = 50;
}  // namespace

std::unique_ptr<MonState> Figure::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Figure>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> Figure::GetIdleState(Player* character) {
    return std::make_unique<IdleState_Figure>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Figure::GetWanderingState(Player* character) {
    return std::make_unique<WanderingState_Figure>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Figure::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Figure>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Figure::GetAttackState(Player* character) {
    return std::make_unique<AttackState_Figure>(*stateMachine, *this, character);
}

std::string Figure::MissingContent() const {
    std::string missing = Monster::MissingContent();
    if (!missing.empty()) return missing;
    // The negated comparisons, here and below, reject a NaN as well.
    if (!(hearDistance > 0)) return "hearDistance: must be above 0";
    if (!(silentStep >= 0)) return "silentStep: must not be negative";
    return {};
}

void Figure::SetRoom(Room* room) {
    Monster::SetRoom(room);
    if (stepVisualPS && room) stepVisualPS->transform().SetParent(&room->transform());
    currentDist = 0;
    // Where the character stands now is where listening starts: a Figure
    // made with the character already in its room hears no jump from the origin.
    if (const Player* character = player()) oldPlayerPos = character->pos;
    if (const GamePlay* gamePlay = GamePlay::instance()) ratioY = gamePlay->ratioY;
}

void Figure::Destroy() {
    audioSource.Release();
    Monster::Destroy();
}

void Figure::ListeningPlayerStep() {
    Player* character = player();
    if (!character) return;
    if (!character->CanAttackBy(*this) || !character->entered) {
        // The position is followed even while nothing is counted; otherwise the whole way covered
        // meanwhile would be heard as one step afterwards. The distance gathered so far is kept.
        oldPlayerPos = character->pos;
        return;
    }
    eng::Vec2 d = character->pos - oldPlayerPos;
    // Depth is weighted before measuring: with a ratioY of 2, a move of (3, 2) counts as (3, 4),
    // which is 5 long.
    d.y *= ratioY;
    const float m = d.Length();
    // Updated before the silence test, so that several silent moves do not add up to one loud one.
    oldPlayerPos = character->pos;
    if (m <= silentStep + kStepRounding) return;
    currentDist += m;
    if (currentDist >= hearDistance) {
        // The excess is dropped: with a hearDistance of 3, going from 2.5 to 3.5 starts again at
        // 0, not at 0.5.
        currentDist = 0;
        heardPlayerStep();
    }
}

void Figure::heardPlayerStep() {
    Player* character = player();
    if (stepVisualPS && character) {
        stepVisualPS->transform().SetPosition({character->pos.x, character->pos.y, 0});
        stepVisualPS->Play();
    }
    if (stateMachine) {
        MonState* chase = stateMachine->chaseState();
        if (chase && stateMachine->currentState() == chase) {
            // Already chasing, it runs Enter directly to get a new path to where the character is
            // now.
            chase->Enter();
        } else {
            stateMachine->ChangeState(chase);
        }
    }
    // SetRoom leaves this flag alone, so moving to another room does not bring the detection sound
    // back.
    if (!firstDetect) {
        firstDetect = true;
        SoundManager* sound = SoundManager::instance();
        const GamePlay* gamePlay = GamePlay::instance();
        if (sound && gamePlay) {
            audioSource.Hold(
                sound->PlaySfxAPosition(gamePlay->data().fingureDetect, position(), kDetectVolume, false, 0, 0));
            if (eng::AudioSource* source = audioSource.get()) source->maxDistance = kDetectDistance;
        }
    }
}

void Figure::UpdateAudioPos() {
    // The held source may be gone, hence the test; z is kept at 0 whatever the figure's own depth.
    if (eng::AudioSource* source = audioSource.get()) source->transform().SetPosition({position().x, position().y, 0});
}

// Called for each "step" event that the chase state's handler receives; the sound is placed where
// the figure is at that moment and is not held.
void Figure::PlayStep() {
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay) sound->PlayRndSfxAtPosition(position(), false, 0, gamePlay->data().seekSteps);
}
