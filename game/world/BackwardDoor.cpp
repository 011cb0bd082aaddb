/*
 * Takes the player back through a room's left door when he pushes against it. OnTriggerStay leads
 * to playerGoThrough, which picks the target: in a trap room the room of the trap door given to
 * TrapDoorConnect, otherwise the spawned room before this one.
 */
#include "game/world/BackwardDoor.h"

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"
#include "game/world/DoorPassage.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/TrapDoor.h"

void BackwardDoor::OnTriggerStay(eng::Collider& other) {
    if (!DoorPassage::Pushed(*this, autoGo, other, trigger.get()) || locked) return;
    Furniture::Interact();
    playerGoThrough();
}

void BackwardDoor::Notifi(bool) {
    // The value is ignored because this door never offers a prompt; it is used by walking into it.
    ClosePrompt();
}

void BackwardDoor::playerGoThrough() {
    Player* who = player();
    Room* room = currentRoom();
    GamePlay* gamePlay = GamePlay::instance();
    if (!who || !room || !gamePlay || !enterPivot) return;
    // Set before the target is known, so each early return below has to take it back, or the
    // player would stay in the passing state.
    who->GoingThroughDoor(true);
    const eng::Vec2 out = enterPivot->position().xy();
    if (room->isTrapRoom()) {
        TrapDoor* back = connectedTrapDoor_.get();
        Room* target = back ? back->currentRoom() : nullptr;
        if (!target) {
            who->GoingThroughDoor(false);
            return;
        }
        who->ExitCurrentRoom(target, out, back->behindPos(), back->frontPos());
        return;
    }
    // False asks for the room behind; Door passes true for the one ahead.
    Room* target = gamePlay->GetSpawnedRoom(*room, false);
    if (!target || !target->rightDoorBehindAnchor() || !target->rightDoorFrontAnchor()) {
        who->GoingThroughDoor(false);
        return;
    }
    // Going back, the player comes out of the earlier room's right door, from behind it to its
    // front.
    who->ExitCurrentRoom(target, out, target->rightDoorBehindAnchor()->position().xy(),
                         target->rightDoorFrontAnchor()->position().xy());
}

void BackwardDoor::PlayerAppear() {
    if (!gameObject().activeInHierarchy() || !enterPivot || !exitPitvot) return;
    // The delay is the time the player needs to walk from behind the door to its front.
    UninteractAfter(DoorPassage::WalkInSeconds(enterPivot->position().xy(), exitPitvot->position().xy(), player()));
}

void BackwardDoor::TrapDoorConnect(TrapDoor* trapDoor) {
    connectedTrapDoor_ = trapDoor;
}

std::string BackwardDoor::MissingContent() const {
    if (!enterPivot || !exitPitvot) return "no way through: enterPivot or exitPitvot is not set";
    return {};
}
