/*
 * Turns the eyeball towards the character each frame while both are in the same room.
 */
#include "game/furniture/EyeWall.h"

#include "engine/scene/GameObject.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

void EyeWall::Awake() {
    ownRoom_ = gameObject().GetComponentInParent<Room>();
}

void EyeWall::Update() {
    const GamePlay* gamePlay = GamePlay::instance();
    const Player* who = gamePlay ? gamePlay->player.get() : nullptr;
    const Room* room = currentRoom() ? currentRoom() : ownRoom_.get();
    if (!who || !room || who->currentRoom.get() != room || !ball) return;
    dir = who->pos - transform().position().xy();
    const float length = dir.Length();
    const eng::Vec2 n = length > 0 ? dir / length : eng::Vec2{};
    // The unit direction keeps the ball on an ellipse whatever the distance; a zero direction
    // centres it.
    localPos = {n.x * radius * xRatio, n.y * radius};
    ball->localPosition = {localPos.x, localPos.y, ball->localPosition.z};
    dir.y *= gamePlay->ratioY;
    // Grows with distance, depth weighted by ratioY: 7 units away gives 0.1 + 0.9 = 1.
    scaleRatio = dir.Length() / 70 + 0.9f;
    ball->localScale = {scaleRatio, scaleRatio, scaleRatio};
}
