#pragma once
#include <cstdint>
#include <tuple>

#include "engine/scene/Field.h"

// Per-template tuning of a monster.
struct MonsterData {
    // Non-zero: the monster follows the player through doors, so rooms do not
    // wake or release it as the player comes and goes.
    int32_t goThroughDoor = 0;

    static constexpr auto fields = std::tuple{eng::Field{"goThroughDoor", &MonsterData::goThroughDoor}};
};
