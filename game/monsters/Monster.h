#pragma once
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FieldIO.h"
#include "game/core/Enums.h"
#include "game/monsters/MonsterData.h"

class Room;

// Base of every monster kind: belongs to a room, is woken when the player
// enters and released when the player leaves.
class Monster : public eng::Behaviour {
public:
    EMonster monsterType = EMonster::None;
    eng::DataAsset<MonsterData> monsterData;

    static constexpr auto fields = std::tuple{
        eng::Field{"monsterType", &Monster::monsterType},
        eng::Field{"monsterData", &Monster::monsterData},
    };

    Room* currentRoom() const { return currentRoom_.get(); }
    int32_t goThroughDoor() const { return monsterData ? monsterData->goThroughDoor : 0; }

    virtual void Init(Room* room);
    virtual void SetRoom(Room* room);
    virtual void WakeUp() {}
    virtual void NoMorePlayer() {}
    virtual void Disable() {}
    // Leaves its room's lists and is destroyed at the end of the frame.
    virtual void Destroy();

private:
    eng::Ref<Room> currentRoom_;
};
