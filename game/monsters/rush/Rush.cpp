/*
 * Builds Rush's states and looks after its two borrowed sound sources. The chase calls Howl at the
 * start of a pass, Show on reaching the character's room and UpdateHowl after each move. Each of
 * them, like Destroy, first drops sources that no longer play Rush's own sound, so that it does
 * not move or stop someone else's.
 */
#include "game/monsters/rush/Rush.h"

#include "game/audio/GameSounds.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/rush/AppearState_Rush.h"
#include "game/monsters/rush/ChaseState_Rush.h"
#include "game/world/GamePlay.h"

namespace {
constexpr float kHowlDistance = 70;
constexpr float kShowDistance = 30;
}  // namespace

std::unique_ptr<MonState> Rush::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Rush>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Rush::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Rush>(*stateMachine, *this, character);
}

void Rush::DropStoppedSources() {
    // Only the reference is let go; stopping the source here could silence its new user.
    if (moveAS && !StillPlays(moveAS.get(), &GameData::rushMove)) moveAS = nullptr;
    if (showAS && !StillPlays(showAS.get(), &GameData::rushShow)) showAS = nullptr;
}

void Rush::Howl(eng::Vec2 pos) {
    DropStoppedSources();
    // A later pass takes over the sound still running instead of starting a second one.
    if (moveAS) {
        moveAS->transform().SetPosition({pos.x, pos.y, 0});
        return;
    }
    SoundManager* sound = SoundManager::instance();
    GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay) moveAS = sound->PlaySfxAPosition(gamePlay->data().rushMove, pos, 1, true, kHowlDistance, 0);
}

void Rush::Show() {
    DropStoppedSources();
    if (showAS) {
        // Rewinds the source it already has, so the arrival is heard from its beginning without a
        // second copy on top.
        showAS->Stop();
        showAS->time = 0;
        showAS->Play();
        return;
    }
    SoundManager* sound = SoundManager::instance();
    GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay)
        showAS = sound->PlaySfxAPosition(gamePlay->data().rushShow, position(), 1, true, kShowDistance, 0);
}

void Rush::UpdateHowl() {
    DropStoppedSources();
    // Reads the monster's own position, so SetPos has to come first in the frame.
    const eng::Vec3 p{position().x, position().y, 0};
    if (moveAS) moveAS->transform().SetPosition(p);
    if (showAS) showAS->transform().SetPosition(p);
}

void Rush::Destroy() {
    DropStoppedSources();
    if (moveAS) moveAS->Stop();
    if (showAS) showAS->Stop();
    moveAS = nullptr;
    showAS = nullptr;
    Monster::Destroy();
}
