#pragma once
#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

class Room;
class Rush;

// One pass after another across the character's room, from 70 units left of
// it to 70 right and back; a pass that sweeps over an exposed character kills.
class ChaseState_Rush : public MonState {
public:
    ChaseState_Rush(MonsterStateMachine& stateMachine, Monster& monster, Player* player);
    const char* name() const override { return "ChaseState_Rush"; }

    eng::Vec2 pos, from, to;
    int32_t chaseDirX = 1;
    int32_t chaseCount = 0;
    float centerX = 0;
    float oldPosX = 0;
    eng::Ref<Room> chaseRoom;
    bool enterPlayerRoom = false;

    void Start(int32_t count);
    void Enter() override;
    void Update() override;

private:
    void FollowIntoCharactersRoom(Room& characterRoom);
    void KillTest();

    Rush& rush;
};
