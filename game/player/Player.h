#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"

class Room;

// The character: where it is in the current room, how it is scaled for
// depth and mirrored for facing, and how a run starts it.
class Player : public eng::Behaviour {
public:
    float movementSpeed = 4;
    float skinWidth = 0.01f;
    float tiltAngle = 60;
    eng::Vec2 originColSize{0.8f, 0.4f};
    eng::Ref<eng::Transform> graphic;

    static constexpr auto fields = std::tuple{
        eng::Field{"movementSpeed", &Player::movementSpeed},
        eng::Field{"skinWidth", &Player::skinWidth},
        eng::Field{"tiltAngle", &Player::tiltAngle},
        eng::Field{"originColSize", &Player::originColSize},
        eng::Field{"graphic", &Player::graphic},
    };

    // Run-time state.
    eng::Ref<Room> currentRoom;
    eng::Ref<Room> inPathRoom;
    bool entered = false;
    bool goingThroughDoor = false;
    int32_t highestRoomId = 0;
    float movementRatio = 1;
    eng::Vec2 velocity;
    eng::Vec2 pos;
    eng::Vec2 oldPos;
    eng::Vec2 raySpaceOffset;
    eng::Vec3 scale{1, 1, 1};
    eng::Vec2Int axisDir{1, 0};
    eng::Vec2 lookDir;
    eng::Vec2 controlDir;
    float ratio = 1;
    bool inputFrozen = true;

    eng::Vec2 position() const { return pos; }
    eng::Vec2 boxSize() const { return colSize_; }

    void WakeUp(Room* room);
    void Ready();
    void Appear(Room* room);
    void Entered();
    void SetPos(eng::Vec2 position);
    void Victory();

    // Reached by the interaction and scan of the character; the rest of
    // their work comes with carried items.
    void Interact() {}
    void OutOfRangeLastItem() {}
    void OutOfRangeLastInteractedItem() {}

private:
    void ApplyScale();
    eng::Vec2 colSize_{0.8f, 0.4f};
};
