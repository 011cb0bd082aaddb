/*
 * Ties what a state starts to the time it is current: its joystick handlers and its sequences. The
 * machine calls Leave, which stops the sequences and then runs Exit, while the destructor drops
 * handlers still held. The base Update passes the frame on to the player's movement step.
 */
#include "game/player/State.h"

#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"

State::State(StateMachine& machine, InputManager* input, Player& body)
    : stateMachine(&machine), inputManager(input), player(&body) {}

State::~State() {
    Unsubscribe();
}

void State::Update() {
    if (player) player->CheckMove();
}

void State::Leave() {
    sequences_.StopAll();
    Exit();
}

eng::SequenceHandle State::StartSequence(eng::Sequence sequence) {
    if (!player) return {};
    return player->StartSequence(std::move(sequence), sequences_);
}

// A nonzero id means the state is already subscribed, so a second call keeps the first handler
// until Unsubscribe sets the id back to 0.
void State::ListenLook(std::function<void(eng::Vec2)> handler) {
    if (inputManager && stateMachine && !lookId_) lookId_ = inputManager->OnLook.Add(*stateMachine, std::move(handler));
}

void State::ListenMove(std::function<void(eng::Vec2)> handler) {
    if (inputManager && stateMachine && !moveId_) moveId_ = inputManager->OnMove.Add(*stateMachine, std::move(handler));
}

void State::ListenStop(std::function<void()> handler) {
    if (inputManager && stateMachine && !stopId_) stopId_ = inputManager->OnStop.Add(*stateMachine, std::move(handler));
}

void State::Unsubscribe() {
    if (inputManager) {
        if (lookId_) inputManager->OnLook.Remove(lookId_);
        if (moveId_) inputManager->OnMove.Remove(moveId_);
        if (stopId_) inputManager->OnStop.Remove(stopId_);
    }
    lookId_ = moveId_ = stopId_ = 0;
}
