/*
 * Turns the character on a look and hands over to the move state on a move. SetData and
 * HoldFlashLight may be called while another state is current: they store the pose, and play it at
 * once only if idle is running.
 */
#include "game/player/IdleState.h"

#include "game/player/Player.h"
#include "game/player/StateMachine.h"

namespace {
bool IsPainting(EPickable kind) {
    return int32_t(kind) >= 1 && int32_t(kind) <= 5;
}
}  // namespace

bool IdleState::IsCurrent() const {
    return stateMachine->currentState() == this;
}

void IdleState::SetData(EPickable itemCarryType) {
    moveAnim = IsPainting(itemCarryType) ? "idle_pickup" : (holdingFlashlight ? "idle_light" : "idle");
    if (IsCurrent()) stateMachine->PlayAnim(moveAnim, true, 1);
}

void IdleState::HoldFlashLight(bool yes) {
    holdingFlashlight = yes;
    if (moveAnim != "idle" && moveAnim != "idle_light") return;  // a painting keeps its pose
    moveAnim = yes ? "idle_light" : "idle";
    if (IsCurrent()) stateMachine->PlayAnim(moveAnim, true, 1);
}

void IdleState::Enter() {
    ListenLook([this](eng::Vec2 d) { OnLook(d); });
    ListenMove([this](eng::Vec2 d) { OnMove(d); });
    stateMachine->PlayAnim(moveAnim, true, 1);
    // Takes the position back from the transform, so pos and oldPos agree with where the body
    // stands.
    player->SetPos(player->transform().position().xy());
    player->Move({0, 0});
}

void IdleState::Exit() {
    Unsubscribe();
}

void IdleState::OnLook(eng::Vec2 direction) {
    player->Look(direction);
}

void IdleState::OnMove(eng::Vec2) {
    // The door walk decides the movement until the flag is cleared.
    if (player->goingThroughDoor) return;
    stateMachine->ChangeState(stateMachine->moveState());
}
