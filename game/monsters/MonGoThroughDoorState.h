#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "game/monsters/MonState.h"

class Room;

// Walks out through a doorway to where it vanishes, changes room there, and
// walks in from the other room's doorway; calls back once, on arrival.
class MonGoThroughDoorState : public MonState {
public:
    using MonState::MonState;
    const char* name() const override { return "MonGoThroughDoorState"; }

    eng::Vec2 disappearPos, startAppearPos, appearPos;
    eng::Ref<Room> targetRoom;
    std::function<void()> finishedCallback;
    int32_t movePhase = 0;
    eng::Vec2 currentPos;

    void SetData(eng::Vec2 disappear, eng::Vec2 startAppear, eng::Vec2 appear, Room* target,
                 std::function<void()> finished);
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    // Moves currentPos towards `to`; true once within reach.
    bool StepTowards(eng::Vec2 to);
};
