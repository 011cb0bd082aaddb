#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldIO.h"
#include "engine/scene/LayerMask.h"
#include "game/core/Enums.h"
#include "game/core/Notifications.h"

class Room;
class Furniture;
class StateMachine;
class TrapDoor;
class PickableItem;
class VisibleItem;
class Monster;
class FlashLight;

// The character: where it is in the current room, how it walks and collides
// with the room's obstacles, how it is scaled for depth and mirrored for
// facing, how it enters a room and hands over to the door walk.
class Player : public eng::Behaviour {
public:
    float movementSpeed = 4;
    float skinWidth = 0.01f;
    eng::LayerMask obstacleLM;
    float tiltAngle = 60;
    eng::Vec2 originColSize{0.8f, 0.4f};
    eng::Ref<eng::BoxCollider> col;
    eng::Ref<eng::Transform> graphic;
    eng::Ref<StateMachine> stateMachine;
    eng::Ref<FlashLight> flashLight;
    eng::Ref<eng::Transform> hand;
    eng::Ref<eng::Transform> carryAnchor;
    eng::Ref<eng::Transform> aura;
    float maxHealth = 100;
    eng::Ref<eng::GameObject> bloodPuddle;
    float lungCapacity = 10;
    eng::Ref<eng::GameObject> lungIcon;

    static constexpr auto fields = std::tuple{
        eng::Field{"movementSpeed", &Player::movementSpeed},
        eng::Field{"skinWidth", &Player::skinWidth},
        eng::Field{"obstacleLM", &Player::obstacleLM},
        eng::Field{"tiltAngle", &Player::tiltAngle},
        eng::Field{"originColSize", &Player::originColSize},
        eng::Field{"col", &Player::col},
        eng::Field{"graphic", &Player::graphic},
        eng::Field{"stateMachine", &Player::stateMachine},
        eng::Field{"flashLight", &Player::flashLight},
        eng::Field{"hand", &Player::hand},
        eng::Field{"carryAnchor", &Player::carryAnchor},
        eng::Field{"aura", &Player::aura},
        eng::Field{"maxHealth", &Player::maxHealth},
        eng::Field{"bloodPuddle", &Player::bloodPuddle},
        eng::Field{"lungCapacity", &Player::lungCapacity},
        eng::Field{"lungIcon", &Player::lungIcon},
    };

    // Run-time state of the body.
    eng::Ref<Room> currentRoom;
    eng::Ref<Room> inPathRoom;
    bool entered = false;
    bool goingThroughDoor = false;
    int32_t highestRoomId = 0;
    float movementRatio = 1;
    eng::Vec2 velocity;
    eng::Vec2 pos;
    eng::Vec2 oldPos;
    eng::Vec2 rootPos;
    eng::Vec2 raySpaceOffset;
    eng::Vec3 scale{1, 1, 1};
    eng::Vec2Int axisDir{1, 0};
    eng::Vec2 lookDir;
    eng::Vec2 controlDir;
    float ratio = 1;
    eng::RaycastHit hit;
    float angle = 0;
    bool hitNgang = false;
    bool hitDoc = false;
    bool changeVel = false;
    eng::Vec2 tmpVel;
    eng::Vec2 hitBox;

    // Interaction and carried items.
    bool hidden = false;
    bool pepsi = false;
    bool scanning = true;
    bool isPickingItem = false;
    eng::Ref<Furniture> currentFurniture;
    eng::Ref<Furniture> lastScanFurniture;
    eng::Ref<Furniture> lastInteractedFurniture;
    eng::Ref<PickableItem> currentHoldItem;

    eng::Vec2 position() const { return pos; }
    eng::Vec2 vel() const { return velocity; }
    eng::Vec2 boxSize() const;
    bool inputFrozen() const;
    bool flashLightOn() const;
    const char* stateName() const;

    // Life of a run.
    void WakeUp(Room* room);
    void Ready();
    void Appear(Room* room);
    void Entered();
    void SetPos(eng::Vec2 position);

    // Steering.
    void Move(eng::Vec2 direction);
    void Look(eng::Vec2 direction);
    void CheckMove();
    void LimitPos();
    void newCheck();
    void checkY();

    // Doors.
    void GoingThroughDoor(bool value);
    void ExitCurrentRoom(Room* toRoom, eng::Vec2 disappearPos, eng::Vec2 startAppearPos, eng::Vec2 appearPos);
    void Exit100Doors(eng::Vec2 disappearPos);
    void JustGoToTrapDoor(TrapDoor* trapDoor);
    void GoBackRightRoom();

    // Monsters and triggers.
    void GetScared(float dirX, float delay, bool jumpBack);
    bool CheckAvailableSpaceBehind(float distance);

    // Interaction and carried items.
    void ActiveScan(bool on);
    void ScanItem();
    void Interact();
    void OutOfRangeLastItem();
    void OutOfRangeLastInteractedItem();
    void Hide(bool hide, std::optional<eng::Vec2> pos = std::nullopt);
    void AuraShine(bool shine);
    bool CanTurnFlashLightOn() const { return !currentHoldItem; }
    void TurnFlashLight(bool on, bool charge);
    bool PickItem(PickableItem* item, int32_t fixedCoin);
    eng::Transform* getItemParent(EPickable itemType);
    // False when refused: the hand holds something that cannot be put down.
    bool PickVisibleItem(VisibleItem* pickItem);
    PickableItem* UseItem();
    EPickable carriedItem() const;

    // Health, breath, being hit, knocked down, dying and being revived.
    OnHealthChanged onHealthChanged;
    // A blow, by its strength (0.5 to 1 reads as a light to a full hit).
    eng::Event<float> onHit;
    // The killer and the highest room id reached.
    eng::Event<EMonster, int32_t> onDeath;
    float lungHealth = 10;
    float offset = 0;  // the heartbeat's current interval; 0 when none runs
    float volume = 0;
    float currentHealth() const { return currentHealth_; }
    bool isFullHealth() const { return currentHealth_ == maxHealth; }
    bool LungHealthy() const { return lungHealth == lungCapacity; }
    bool dead() const { return dead_; }
    int32_t deaths = 0;                  // in this session, for the run report
    EMonster killedBy = EMonster::None;  // the kind of the last death
    int32_t revives = 0;

    void newLife();
    void GetHit(float damage, float fromDirX, EMonster monster);
    void Heal(float amount);
    bool CanAttackBy(const Monster& monster) const;
    void Ded(EMonster monster);
    void Pepsi();
    void Fall2Pepsi(float faceX);
    void DedHit();
    void Revive();
    void Suffocated();
    void HeartBeating(float interval);
    void Update() override;

private:
    void StandUp();
    eng::Sequence Heartbeat();
    void TellWalkingStates(EPickable kind);
    void Arrived(PickableItem* item, int32_t fixedCoin);
    void TakeScale();
    void ResizeCollider();
    eng::Vec2 colSize_{0.8f, 0.4f};
    float currentHealth_ = 100;
    bool dead_ = false;
    eng::SequenceHandle heartbeat_;
};
