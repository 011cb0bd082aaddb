#pragma once
#include "engine/core/Math.h"
#include "game/core/Enums.h"

class Monster;
class Room;
class Player;

// What the bot sees of a monster on screen, and the lane it keeps past one:
// a monster reaches along the floor but barely across its depth, so going by
// on the far side of the floor is how a person slips past.
class MonsterSight {
public:
    // The first monster of `kind` in the room whose picture is showing.
    static const Monster* Visible(const Room& room, EMonster kind);
    // The floor depth farthest from `y`, a little inside the floor's edges.
    static float FarLane(const Room& room, float y);
    // Whether `monster` is within `reach` along the floor and `depthReach` across it.
    static bool Near(const Player& player, const Monster& monster, float reach, float depthReach);
};
