/*
 * Ignores the joystick for a short wait after entering, then answers a push by calling
 * Player::Hide(false) and turning that way. Exit undoes the machine's hiding whichever way the
 * state is left.
 */
#include "game/player/HideState.h"

#include "engine/time/Time.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"

void HideState::Enter() {
    ListenMove([this](eng::Vec2 d) { OnMove(d); });
    stateMachine->Hide(true);
    timeRemain = duration;
}

void HideState::Update() {
    if (timeRemain > 0) timeRemain -= eng::Time::Current().deltaTime();
}

void HideState::Exit() {
    Unsubscribe();
    stateMachine->Hide(false);
}

void HideState::OnMove(eng::Vec2 direction) {
    // Once asked out, the climb-out has the character until it ends.
    if (timeRemain > 0 || !player->hidden) return;
    player->Hide(false);
    player->Look(direction);
}
