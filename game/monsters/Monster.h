#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/FieldIO.h"
#include "game/core/Enums.h"
#include "game/monsters/MonsterAgent.h"
#include "game/monsters/MonsterData.h"

class Room;
class Player;
struct GameData;
class MonState;
class MonIdleState;
class MonHidingState;
class MonsterStateMachine;
namespace eng {
class Collider;
}

// Base of every monster kind: what the monster is (kind, data, room, facing,
// agent) and the movement and sensing every kind shares. A kind supplies its
// states through the six factories; the state machine builds them once, in
// Init, and the kind's behaviour is its states changing into one another.
class Monster : public eng::Behaviour {
public:
    EMonster monsterType = EMonster::None;
    eng::DataAsset<MonsterData> monsterData;
    eng::Ref<MonsterStateMachine> stateMachine;

    static constexpr auto fields = std::tuple{
        eng::Field{"monsterType", &Monster::monsterType},
        eng::Field{"monsterData", &Monster::monsterData},
        eng::Field{"stateMachine", &Monster::stateMachine},
    };

    Monster();
    ~Monster() override;

    // Run-time state.
    eng::Vec3 scale{1, 1, 1};
    float spaceRatio = 1;
    float speedRatio = 1;
    eng::Vec2 v;
    eng::Vec2 avoid;
    eng::Vec2 neighborDir;
    int32_t neighborCount = 0;
    std::vector<eng::Collider*> otherMons;

    const MonsterData& data() const;
    Room* currentRoom() const { return currentRoom_.get(); }
    Player* player() const { return player_.get(); }
    eng::GameObject* gfx() const { return gfx_.get(); }
    eng::Collider* col() const { return col_.get(); }
    int32_t lookDirX() const { return lookDirX_; }
    eng::Vec2 position() const;
    int32_t goThroughDoor() const { return data().goThroughDoor; }
    // The path-finding agent, or an empty one for kinds that move themselves.
    MonsterAgent& agent() { return agent_; }
    const MonsterAgent& agent() const { return agent_; }
    const char* stateName() const;

    // What a kind needs of its template; the validator and the room check it.
    virtual bool needsSkeleton() const { return false; }
    virtual bool needsAgent() const { return false; }
    std::string MissingContent() const override;
    // What a kind needs of the room it is made for, as "object: what is
    // wrong", or empty; the validator asks it of every room of its kind.
    virtual std::string RoomProblem(const Room&, const GameData&) const { return {}; }

    // The six state factories, in slot order.
    virtual std::unique_ptr<MonState> GetAppearState(Player* player);
    virtual std::unique_ptr<MonIdleState> GetIdleState(Player* player);
    virtual std::unique_ptr<MonState> GetWanderingState(Player* player);
    virtual std::unique_ptr<MonState> GetChaseState(Player* player);
    virtual std::unique_ptr<MonState> GetAttackState(Player* player);
    virtual std::unique_ptr<MonHidingState> GetHidingState(Player* player);

    // Called by rooms, doors and tables.
    void Awake() override;
    void Update() override;
    virtual void Init(Room* room);
    virtual void SetRoom(Room* room);
    virtual void NoMorePlayer() {}
    virtual void WakeUp();
    virtual void Disable() {}
    // Leaves its room's lists and is destroyed at the end of the frame.
    virtual void Destroy();
    void ExitCurrentRoom(Room* toRoom, eng::Vec2 disappearPos, eng::Vec2 startAppearPos, eng::Vec2 appearPos,
                         std::function<void()> finishedCallback);

    // Called by its states.
    void SetPos(eng::Vec2 pos);
    void Look(int32_t dirX);
    void LookAt(float x);
    void Hide(bool value);
    void RefreshChasePath(std::optional<eng::Vec2> targetPos, float moveRatio);
    void StopChase();
    bool ReachedPlayer() const;
    bool PlayerNearBy() const;
    bool ReachedEndOfPath() const;
    void Jump(float height);
    void Avoidance();
    bool EndOfRoom(int32_t dirX) const;

private:
    eng::Ref<Room> currentRoom_;
    eng::Ref<Player> player_;
    eng::Ref<eng::GameObject> gfx_;
    eng::Ref<eng::Collider> col_;
    int32_t lookDirX_ = 0;
    MonsterAgent agent_;
};
