#include "game/world/Door.h"

#include "game/core/Extensions.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

std::string Door::PlaqueText(int32_t roomId, int32_t totalRooms, bool roomHasTrapDoor) {
    if (roomHasTrapDoor) return "";
    if (roomId < totalRooms - 1) return ConvertToStt(roomId + 1, 3);
    return "Exit";
}

void Door::Start() {
    if (lockObj) lockObj->SetActive(locked);
    Room* room = gameObject().GetComponentInParent<Room>();
    GamePlay* gamePlay = GamePlay::instance();
    if (!room || !gamePlay || !roomText) return;
    roomText->SetText(PlaqueText(room->roomId, gamePlay->totalRooms(), !room->trapdoors.empty()));
}

bool Door::CanInteract() { return locked && !interacted_; }

void Door::Notifi(bool) {
    GamePlay* gamePlay = GamePlay::instance();
    if (gamePlay && currentRoom()) hasNextRoom = gamePlay->CheckNextRoomSpawned(currentRoom()->roomId);
}

void Door::Unlock() {
    locked = false;
    if (lockObj) lockObj->SetActive(false);
}

void Door::PlayerGoBack(Player* player) {
    if (player && frontAnchor()) player->SetPos(frontAnchor()->position().xy());
}
