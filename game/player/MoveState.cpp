/*
 * Passes joystick moves on to Player::Move while current, and returns to idle on a look or a stop.
 * SetData and HoldFlashLight pick the walking animation at any time, but play it only if this
 * state is running.
 */
#include "game/player/MoveState.h"

#include "game/audio/SoundManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/world/Tuning.h"

namespace {
bool IsPainting(EPickable kind) {
    return int32_t(kind) >= 1 && int32_t(kind) <= 5;
}
}  // namespace

MoveState::MoveState(StateMachine& machine, InputManager* input, Player& body) : State(machine, input, body) {
    // Registered once for the life of the state and not tied to Enter and Exit, so steps are heard
    // outside this state too.
    stateMachine->AddHandleEvent([this](const std::string& eventName) { HandleEvent(eventName); });
}

bool MoveState::IsCurrent() const {
    return stateMachine->currentState() == this;
}

void MoveState::SetData(EPickable itemCarryType) {
    moveAnim = IsPainting(itemCarryType) ? "run_3" : (holdingFlashlight ? "run_light" : "run_1");
    if (IsCurrent()) stateMachine->PlayAnim(moveAnim, true, 1.2f);
}

void MoveState::HoldFlashLight(bool yes) {
    holdingFlashlight = yes;
    // The carrying walk stays as it is; the flag is remembered for the next SetData.
    if (moveAnim != "run_1" && moveAnim != "run_light") return;
    moveAnim = yes ? "run_light" : "run_1";
    if (IsCurrent()) stateMachine->PlayAnim(moveAnim, true, 1);
}

void MoveState::Enter() {
    ListenLook([this](eng::Vec2) { stateMachine->ChangeState(stateMachine->idleState()); });
    ListenStop([this] { stateMachine->ChangeState(stateMachine->idleState()); });
    ListenMove([this](eng::Vec2 d) { player->Move(d); });
    stateMachine->PlayAnim(moveAnim, true, 1.2f);
}

void MoveState::Exit() {
    Unsubscribe();
}

void MoveState::HandleEvent(const std::string& eventName) {
    if (eventName != "step") return;
    SoundManager* sound = SoundManager::instance();
    if (sound) sound->PlayRndSfx(0, 0.5f, Tuning::data().playerFootSteps);
}
