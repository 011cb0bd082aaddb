/*
 * The first body to enter makes the enclosing Room create its monster; the trigger is spent even
 * when no Room was found.
 */
#include "game/world/RoomMonsterTrigger.h"

#include "engine/scene/GameObject.h"
#include "game/world/Room.h"

void RoomMonsterTrigger::Awake() {
    room_ = gameObject().GetComponentInParent<Room>();
}

void RoomMonsterTrigger::OnTriggerEnter(eng::Collider&) {
    Trigger();
}

void RoomMonsterTrigger::Trigger() {
    if (triggered) return;
    triggered = true;
    if (room_) room_->CreateRoomMonster();
}
