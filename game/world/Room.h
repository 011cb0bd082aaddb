#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneEvent.h"
#include "game/core/Enums.h"

class Furniture;
class LockPart;
class LightBulb;
class Door;
class BackwardDoor;
class TrapDoor;
class Windows;
class Monster;
class Player;
struct GameData;

// One room of the chain: a side-view box with a backward door on the left and
// an exit door on the right (none in a trap room). It hides its items, makes
// its monster, wakes and releases monsters as the player comes and goes,
// places the camera and answers the player's scan for furniture.
class Room : public eng::Behaviour {
public:
    EMonster roomMonsterType = EMonster::None;
    std::vector<EPickable> hiddenItems;
    float roomLength = 24;
    float tiltValue = 13.5f;
    eng::SceneEvent readyFirstEvt;
    eng::SceneEvent playerEnterEvt;
    std::vector<eng::Ref<Furniture>> furnitureItems;
    std::vector<eng::Ref<LockPart>> lockParts;
    std::vector<eng::Ref<LightBulb>> lightBulbs;
    eng::Ref<Door> exitDoor;
    eng::Ref<BackwardDoor> backwardDoor;
    std::vector<eng::Ref<Monster>> allMonsters;

    static constexpr auto fields = std::tuple{
        eng::Field{"roomMonsterType", &Room::roomMonsterType}, eng::Field{"hiddenItems", &Room::hiddenItems},
        eng::Field{"roomLength", &Room::roomLength},           eng::Field{"tiltValue", &Room::tiltValue},
        eng::Field{"readyFirstEvt", &Room::readyFirstEvt},     eng::Field{"playerEnterEvt", &Room::playerEnterEvt},
        eng::Field{"furnitureItems", &Room::furnitureItems},   eng::Field{"lockParts", &Room::lockParts},
        eng::Field{"lightBulbs", &Room::lightBulbs},           eng::Field{"exitDoor", &Room::exitDoor},
        eng::Field{"backwardDoor", &Room::backwardDoor},       eng::Field{"allMonsters", &Room::allMonsters},
    };

    // Run-time state.
    std::vector<eng::Ref<Windows>> windows;
    eng::Ref<Monster> roomMonster;
    int32_t roomId = 0;
    eng::Ref<Player> player;
    eng::Ref<TrapDoor> trapDoorPlayerGone;
    std::vector<eng::Ref<TrapDoor>> trapdoors;
    bool enteredBefore = false;
    bool terrorSoundPlayed = false;
    std::vector<eng::Ref<LightBulb>> currentOnLightBulbs;

    bool isTrapRoom() const { return !exitDoor; }
    eng::Vec2 LeftPole() const;
    eng::Vec2 RightPole() const;
    eng::Transform* leftDoorFrontAnchor() const;
    eng::Transform* leftDoorBehindAnchor() const;
    eng::Transform* rightDoorFrontAnchor() const;
    eng::Transform* rightDoorBehindAnchor() const;

    float GetSpaceRatio(float posY) const;
    eng::Vec2 limitX(float posY) const;

    // Set-up, called by the run controller.
    void SetData(int32_t id, float y);
    void Enable();
    void Disable();
    void ReadyFirt();
    void Start() override;

    // The player coming and going.
    void PlayerEnter();
    void PlayerBack();
    void PlayerExit();
    void PlayerGo2TrapDoor(TrapDoor* trapDoor);
    void DisableConnectTrapRooms();

    // Monsters.
    void CreateRoomMonster();
    void MonsterEnter(Monster* monster);
    void MonsterExit(Monster* monster);
    void MonsterDie(Monster* monster);
    void KillMonster(Monster* monster);
    void KillRoomMonsters();
    // Sends a monster through a door to the next or previous main room.
    void MonsterGoToOtherRoom(Monster* monster, bool goNext, std::function<void()> finishedCallback);
    // A monster moved to another room: it leaves this room's list (one room each).
    void MonsterLeft(Monster* monster);

    // Furniture and items.
    Furniture* ScanItem(Furniture* lastItem, Furniture* lastInteractedItem);
    void VisibleItemPopOutSomeWhere();
    void AVisibleItemHasRemoved(Furniture* item);
    // Once per room: the terror sting and a start, when something crawls out.
    void PlayTerrorSound();

    // Lamps.
    void GoDark(bool dark);
    void LightFlashing(int count, float duration1, float duration2);
    void DestroyLight(float dirX, float oldPosX, float posX);

    // The exit door.
    void UnlockDoor();
    void CheckUnlockSystem();
    void ElevatorReady();

    // A slot that no item of the room can fill, a slot left out of
    // lockParts, a lever with no door: the content is wrong.
    std::string MissingContent() const override;

private:
    float SpaceRatio(float posY, float roomY, const GameData& data) const;
    void HideItems();
    void WakeMonsters();
    void EnableTrapRooms();
    void PlaceCamera();
    void TellWindowsPlayerEntered();
    void PruneMonsters();
    eng::Sequence Flashing(int count, float duration1, float duration2);
    // How many items of each kind; kinds outside the list are never counted.
    struct ItemCounts {
        std::array<int32_t, size_t(EPickable::Flash_Light) + 1> of{};
        void Add(EPickable kind);
        // False when none of the kind is left.
        bool Take(EPickable kind);
    };
    // What lies in the room's furniture and in the open.
    ItemCounts ItemsLyingInFurniture() const;
    // The first slot still empty that the given items cannot fill, or nothing.
    std::string UnsolvableLockPart(ItemCounts available) const;
    void OpenIfPuzzleUnsolvable();
};
