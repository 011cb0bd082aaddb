#pragma once
#include "game/audio/HeldSource.h"
#include "game/monsters/MonState.h"
#include "game/monsters/StandardChase.h"

class Room;

// Runs screaming after the character, re-planning twice a second, and
// follows it through doors and trap doors into newly reached rooms until
// its count is spent.
class ChaseState_Seek : public MonState {
public:
    ChaseState_Seek(MonsterStateMachine& stateMachine, Monster& monster, Player* player);
    const char* name() const override { return "ChaseState_Seek"; }
    void Enter() override;
    void Update() override;
    void Exit() override;

    StandardChase chase;
    int32_t roomCount = 0;
    int32_t lastRoomId = 0;
    bool first = false;
    float screamTime = 0;
    HeldSource screamAS;

private:
    void Scream();
    void FollowToOtherRoom(Room& leaving, Room& characterRoom);
    void Arrived(bool goNext);
};
