#include "game/player/State.h"

#include "game/player/InputManager.h"
#include "game/player/Player.h"

State::State(StateMachine& machine, InputManager* input, Player& body)
    : stateMachine(machine), inputManager(input), player(body) {}

State::~State() {
    Unsubscribe();
}

void State::Update() {
    player.CheckMove();
}

void State::ListenLook(std::function<void(eng::Vec2)> handler) {
    if (inputManager && !lookId_) lookId_ = inputManager->OnLook.Add(std::move(handler));
}

void State::ListenMove(std::function<void(eng::Vec2)> handler) {
    if (inputManager && !moveId_) moveId_ = inputManager->OnMove.Add(std::move(handler));
}

void State::ListenStop(std::function<void()> handler) {
    if (inputManager && !stopId_) stopId_ = inputManager->OnStop.Add(std::move(handler));
}

void State::Unsubscribe() {
    if (!inputManager) return;
    if (lookId_) inputManager->OnLook.Remove(lookId_);
    if (moveId_) inputManager->OnMove.Remove(moveId_);
    if (stopId_) inputManager->OnStop.Remove(stopId_);
    lookId_ = moveId_ = stopId_ = 0;
}
