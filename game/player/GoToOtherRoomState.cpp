/*
 * Carries the character through a door by stepping its position through SetPos instead of setting
 * a velocity. SetData has to run before the state is entered, since Enter uses the points and the
 * animation it stores. Update then walks to the vanishing point, switches rooms and walks to the
 * standing point, or declares victory when there is no target room.
 */
#include "game/player/GoToOtherRoomState.h"

#include "engine/time/Time.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
const char* WalkAnimFor(EPickable item) {
    return int32_t(item) >= 1 && int32_t(item) <= 5 ? "run_3" : "run_1";
}
}  // namespace

void GoToOtherRoomState::SetData(Room* room, eng::Vec2 disappear, eng::Vec2 startAppear, eng::Vec2 appear,
                                 EPickable itemCarry) {
    targetRoom = room;
    disappearPos = disappear;
    startAppearPos = startAppear;
    appearPos = appear;
    moveAnim = WalkAnimFor(itemCarry);
    // The walk keeps its own position, starting from where the body is now.
    currentPos = player->pos;
}

void GoToOtherRoomState::SetData(eng::Vec2 disappear, EPickable itemCarry) {
    targetRoom = nullptr;
    disappearPos = disappear;
    moveAnim = WalkAnimFor(itemCarry);
    currentPos = player->pos;
}

void GoToOtherRoomState::Enter() {
    // A lit flashlight overrides the animation SetData picked for the carried item.
    if (player->flashLightOn()) moveAnim = "run_light";
    stateMachine->PlayAnim(moveAnim, true, 1.2f);
    player->Look(disappearPos - currentPos);
    stateMachine->ActiveMaskInteraction(true);
    // The same state object serves door after door, so the progress of the last walk is cleared.
    movePhase = 0;
    completed_ = false;
}

bool GoToOtherRoomState::WalkTowards(eng::Vec2 target) {
    const float ratio = player->currentRoom ? player->currentRoom->GetSpaceRatio(currentPos.y) : 1.0f;
    // Slower where the room's ratio is smaller: speed 5, ratio 0.8 and a 0.02 s frame make a step
    // of 0.08.
    const float step = player->movementSpeed * ratio * eng::Time::Current().deltaTime();
    const eng::Vec2 toTarget = target - currentPos;
    const float distance = toTarget.Length();
    // Landing on the target when the step reaches it prevents overshoot, and also a division by
    // zero when already there.
    currentPos = distance <= step ? target : currentPos + toTarget * (step / distance);
    player->SetPos(currentPos);
    return (target - currentPos).Length() <= 0.05f;
}

void GoToOtherRoomState::SwitchRooms() {
    GamePlay* gamePlay = GamePlay::instance();
    if (!gamePlay) return;
    Room* target = targetRoom.get();
    if (target && target->isTrapRoom()) {
        gamePlay->GoToTrapRoom(target);
    } else if (player->currentRoom && player->currentRoom->isTrapRoom()) {
        // Asked before the room numbers are compared, because side rooms have a numbering of their
        // own.
        gamePlay->GoToPrevRoom(true);
    } else if (player->currentRoom && target && player->currentRoom->roomId < target->roomId) {
        gamePlay->GoToNextRoom();
    } else {
        gamePlay->GoToPrevRoom(false);
    }
}

void GoToOtherRoomState::Update() {
    if (movePhase == 0) {
        if (!WalkTowards(disappearPos)) return;
        movePhase = 1;
        if (!targetRoom) {
            // Set before the change of state, because Exit reads it to decide whether the joystick
            // comes back.
            completed_ = true;
            stateMachine->ChangeState(stateMachine->idleState());
            if (GamePlay* gamePlay = GamePlay::instance()) gamePlay->Victory();
            return;
        }
        SwitchRooms();
        currentPos = startAppearPos;
        player->SetPos(startAppearPos);
        player->Look(appearPos - currentPos);
    } else if (movePhase == 1) {
        if (!WalkTowards(appearPos)) return;
        movePhase = 2;
        completed_ = true;
        stateMachine->ChangeState(stateMachine->idleState());
        // Idle refuses to start walking while this flag is set.
        player->GoingThroughDoor(false);
    }
}

void GoToOtherRoomState::Exit() {
    stateMachine->ActiveMaskInteraction(false);
    // A walk cut off (a new run set up, a death) leaves the stick to whoever
    // cut it off: it stays hidden until the play button or a revive.
    if (completed_ && inputManager && inputManager->joystick) inputManager->joystick->Hide(false);
    player->Entered();
}
