#include "game/world/TrapDoor.h"

#include "game/player/Player.h"
#include "game/world/BackwardDoor.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

void TrapDoor::PlayerGoBack(Player* player) {
    if (player && frontAnchor) player->SetPos(frontPos());
}

bool TrapDoor::ConnectTrapRoom() {
    if (nextRoom_) return true;
    GamePlay* gamePlay = GamePlay::instance();
    Room* room = gamePlay ? gamePlay->GetRndTrapRoom(trapGroupId) : nullptr;
    if (!room || !room->backwardDoor) return false;
    nextRoom_ = room;
    room->backwardDoor->TrapDoorConnect(this);
    return true;
}
