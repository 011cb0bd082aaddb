#pragma once
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class Player;

// What the three doors share: the push along the doorway that passes them,
// and the walk in that keeps them from being used again until it ends.
class DoorPassage {
public:
    // The player whose body is `other`, when it pushes along the trigger's
    // right axis: length at least 0.8, within 45 degrees.
    static Player* PushingPlayer(eng::Collider& other, const eng::Collider* trigger);
    // True once for a push that passes `door`: then `deaf` is set and the door
    // ignores its trigger for a second, so one walk-in is one passage.
    static bool Pushed(eng::Behaviour& door, bool& deaf, eng::Collider& other, const eng::Collider* trigger);
    // Seconds the player needs to walk from a door's behind point to its front point.
    static float WalkInSeconds(eng::Vec2 behind, eng::Vec2 front, const Player* player);
};
