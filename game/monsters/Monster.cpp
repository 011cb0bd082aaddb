#include "game/monsters/Monster.h"

#include "engine/scene/Runtime.h"
#include "game/world/Room.h"

void Monster::Init(Room* room) {
    SetRoom(room);
}

void Monster::SetRoom(Room* room) {
    currentRoom_ = room;
    if (!room) return;
    if (gameObject().parent() != &room->gameObject()) gameObject().SetParent(&room->gameObject());
    room->MonsterEnter(this);
}

void Monster::Destroy() {
    if (Room* room = currentRoom_.get()) room->MonsterDie(this);
    eng::Runtime::Current().Destroy(&gameObject());
}
