/*
 * Takes the player, and monsters after them, from a room into a trap room. A push in the trigger
 * area calls Interact, which first makes sure a trap room is connected, then opens the door and
 * sends the player through. The room found is kept in nextRoom_, which both the player's and the
 * monsters' way through read.
 */
#include "game/world/TrapDoor.h"

#include "engine/scene/GameObject.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/BackwardDoor.h"
#include "game/world/DoorPassage.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/Tuning.h"

void TrapDoor::OnTriggerStay(eng::Collider& other) {
    if (DoorPassage::Pushed(*this, autoGo, other, trigger.get())) Interact();
}

void TrapDoor::Notifi(bool) {
    ClosePrompt();
}

void TrapDoor::Interact() {
    // Without a free trap room the door stays shut and says nothing.
    if (!ConnectTrapRoom()) return;
    if (!opened) {
        opened = true;
        if (SoundManager* sound = SoundManager::instance()) sound->PlaySfx(Tuning::data().woodDoorOpen, 0, 0.8f, false);
    }
    Furniture::Interact();
    playerGoThrough();
}

// A held room answers at once, so GetRndTrapRoom is not asked again after a success. A room
// without a backward door is refused, because that door has to be told which trap door it leads
// back to.
bool TrapDoor::ConnectTrapRoom() {
    if (nextRoom_) return true;
    GamePlay* gamePlay = GamePlay::instance();
    Room* room = gamePlay ? gamePlay->GetRndTrapRoom(trapGroupId) : nullptr;
    if (!room || !room->backwardDoor) return false;
    nextRoom_ = room;
    room->backwardDoor->TrapDoorConnect(this);
    return true;
}

void TrapDoor::playerGoThrough() {
    Player* who = player();
    Room* target = nextRoom_.get();
    // Checked before the player is touched, so a target lacking an anchor leaves them where they
    // stand.
    if (!who || !target || !target->leftDoorBehindAnchor() || !target->leftDoorFrontAnchor()) return;
    who->GoingThroughDoor(true);
    who->JustGoToTrapDoor(this);
    if (plateObj) plateObj->SetActive(false);
    // The room is enabled before the player is sent into it.
    target->Enable();
    who->ExitCurrentRoom(target, behindPos(), target->leftDoorBehindAnchor()->position().xy(),
                         target->leftDoorFrontAnchor()->position().xy());
}

void TrapDoor::PlayerGoBack(Player* who) {
    // The delay before the door is released is the time this player's walk from behindPos out to
    // frontPos takes.
    UninteractAfter(DoorPassage::WalkInSeconds(behindPos(), frontPos(), who));
}

std::string TrapDoor::MissingContent() const {
    if (!behindAnchor || !frontAnchor) return "no way through: behindAnchor or frontAnchor is not set";
    return {};
}

// Connects no room itself: until ConnectTrapRoom has succeeded, or if an anchor is missing, it
// returns without moving the monster or running finishedCallback.
void TrapDoor::MonsterGoThrough(Monster* monster, std::function<void()> finishedCallback) {
    Room* target = nextRoom_.get();
    if (!monster || !target) return;
    eng::Transform* start = target->leftDoorBehindAnchor();
    eng::Transform* appear = target->leftDoorFrontAnchor();
    if (!start || !appear) return;
    monster->ExitCurrentRoom(target, behindPos(), start->position().xy(), appear->position().xy(),
                             std::move(finishedCallback));
}
