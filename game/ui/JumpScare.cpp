/*
 * Play stores a callback and starts a sequence that freezes input, waits, then fires the sound,
 * vibration and animation together. End runs when the animation completes, or straight away if
 * there is none; it calls the callback, brings back the joystick and deactivates the object.
 */
#include "game/ui/JumpScare.h"

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "game/audio/SoundManager.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/world/GamePlay.h"
#include "game/world/Tuning.h"

namespace {

// Walks from the game to the player's input manager, giving null if a link is missing, so each
// caller tests the result.
InputManager* Input() {
    GamePlay* gamePlay = GamePlay::instance();
    Player* player = gamePlay ? gamePlay->player.get() : nullptr;
    return player && player->stateMachine ? player->stateMachine->inputManager.get() : nullptr;
}

}  // namespace

void JumpScare::Play(std::function<void()> finished, float delay) {
    onFinished = std::move(finished);
    gameObject().SetActive(true);
    StartSequence(play(delay));
}

eng::Sequence JumpScare::play(float delay) {
    // Frozen before the wait, so the player cannot act during the delay either.
    if (InputManager* input = Input()) input->Freeze(true);
    SoundManager* sound = SoundManager::instance();
    if (sound) sound->Vibrate(20);
    co_await eng::Wait(delay);
    if (sound) sound->PlaySfx(Tuning::data().jack, 0, 0.8f, false);
    if (sound) sound->Vibrate(500);
    if (blocUIObj) blocUIObj->SetActive(true);
    std::shared_ptr<eng::TrackEntry> entry = scareSkeleton ? scareSkeleton->SetAnimation(animName, false) : nullptr;
    // No animation means no completion event, so End is called here; otherwise the callback would
    // never run and the overlay would stay up.
    if (!entry) {
        End();
        co_return;
    }
    entry->timeScale = 1.2f;
    eng::Ref<JumpScare> self(this);
    entry->complete = [self](eng::TrackEntry&) {
        if (self) self->End();
    };
}

void JumpScare::End() {
    if (onFinished) {
        // Moved out and cleared before the call, so it runs once and a callback stored during the
        // call is not wiped afterwards.
        std::function<void()> finished = std::move(onFinished);
        onFinished = nullptr;
        finished();
    }
    GamePlay* gamePlay = GamePlay::instance();
    if (gamePlay && gamePlay->player) gamePlay->player->HeartBeating(0.35f);
    if (InputManager* input = Input(); input && input->joystick) input->joystick->Hide(false);
    if (blocUIObj) blocUIObj->SetActive(false);
    gameObject().SetActive(false);
}
