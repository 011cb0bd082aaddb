#include "game/world/DoorPassage.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"

Player* DoorPassage::PushingPlayer(eng::Collider& other, const eng::Collider* trigger) {
    Player* player = other.gameObject().GetComponent<Player>();
    if (!player || player->hidden || player->pepsi) return nullptr;
    const eng::Vec2 push = player->controlDir;
    if (push.Length() < 0.8f) return nullptr;
    const float turn = trigger ? trigger->transform().rotation() * eng::kDegToRad : 0.0f;
    const eng::Vec2 axis{std::cos(turn), std::sin(turn)};
    const float cosine = push.Dot(axis) / push.Length();
    return cosine > std::cos(45.0f * eng::kDegToRad) ? player : nullptr;
}

bool DoorPassage::Pushed(eng::Behaviour& door, bool& deaf, eng::Collider& other, const eng::Collider* trigger) {
    if (deaf || !PushingPlayer(other, trigger)) return false;
    deaf = true;
    // The flag lives in the door; the call is the door's and stops with it,
    // so the pointer alone is safe (and small enough to need no heap).
    bool* flag = &deaf;
    door.Invoke([flag] { *flag = false; }, 1.0f);
    return true;
}

float DoorPassage::WalkInSeconds(eng::Vec2 behind, eng::Vec2 front, const Player* player) {
    if (!player || player->movementSpeed <= 0) return 0;
    return (front - behind).Length() / player->movementSpeed;
}
