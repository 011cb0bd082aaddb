#include "game/world/BackwardDoor.h"

#include "game/world/TrapDoor.h"

void BackwardDoor::PlayerAppear() {
    // The walk in through this door comes with the door walk; until then the
    // run controller places the character itself.
}

void BackwardDoor::TrapDoorConnect(TrapDoor* trapDoor) { connectedTrapDoor_ = trapDoor; }
