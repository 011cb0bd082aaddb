#include "game/player/Player.h"

#include "engine/scene/GameObject.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

void Player::WakeUp(Room* room) {
    currentRoom = room;
    gameObject().SetActive(true);
    inputFrozen = true;
    raySpaceOffset = colSize_ / 2 - eng::Vec2{skinWidth, skinWidth};
    axisDir = {1, 0};
    movementRatio = 1;
    if (graphic) graphic->localPosition = {0, 0, 0};
    Entered();
}

void Player::Ready() { inputFrozen = false; }

void Player::Victory() { inputFrozen = true; }

void Player::Appear(Room* room) {
    if (!room) return;
    if (room != currentRoom.get()) {
        currentRoom = room;
        if (!room->isTrapRoom()) highestRoomId = room->roomId;
    }
    gameObject().SetParent(&currentRoom->gameObject());
}

void Player::Entered() {
    entered = true;
    GamePlay* gamePlay = GamePlay::instance();
    if (!gamePlay || !currentRoom) return;
    if (currentRoom->roomId == 2) {
        gamePlay->OpenCollectCoinUI();
    } else if (currentRoom->roomId == 1) {
        gamePlay->OpenBoosterUI();
    }
}

void Player::ApplyScale() {
    scale = {ratio * float(axisDir.x), ratio, ratio};
    if (graphic) graphic->localScale = scale;
}

void Player::SetPos(eng::Vec2 position) {
    pos = oldPos = position;
    ratio = currentRoom ? currentRoom->GetSpaceRatio(pos.y) : 1.0f;
    colSize_ = originColSize * ratio;
    raySpaceOffset = (colSize_ - eng::Vec2{skinWidth, skinWidth}) / 2;
    ApplyScale();
    transform().SetPosition({pos.x, pos.y, 0});
}
