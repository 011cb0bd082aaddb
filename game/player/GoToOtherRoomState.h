#pragma once
#include <string>

#include "engine/scene/Ref.h"
#include "game/core/Enums.h"
#include "game/player/State.h"

class Room;

// The walk through a door: out to the vanishing point, the rooms switch, in
// from the next door to the standing point.
class GoToOtherRoomState : public State {
public:
    using State::State;
    const char* name() const override { return "doorWalk"; }

    eng::Vec2 disappearPos, startAppearPos, appearPos;
    std::string moveAnim = "run_1";
    eng::Ref<Room> targetRoom;
    eng::Vec2 currentPos;
    int movePhase = 0;

    void SetData(Room* targetRoom, eng::Vec2 disappearPos, eng::Vec2 startAppearPos, eng::Vec2 appearPos,
                 EPickable itemCarry);
    // The last door: no room behind it.
    void SetData(eng::Vec2 disappearPos, EPickable itemCarry);
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    bool completed_ = false;  // out at the standing point, or through the last door

    bool WalkTowards(eng::Vec2 target);
    void SwitchRooms();
};
