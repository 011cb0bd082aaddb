#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/audio/ClipAsset.h"
#include "engine/core/Math.h"
#include "engine/scene/Field.h"

// Per-template tuning of a monster. The member initialisers are the defaults
// of a fresh asset; the values in use come from content.
struct MonsterData {
    // Non-zero: the monster follows the player through doors (passes or rooms),
    // so rooms do not wake or release it as the player comes and goes.
    int32_t goThroughDoor = 0;
    float appearDelay = 0.5f;
    float moveSpeed = 2;
    std::string appearAnim;
    std::string DisappearAnim;
    std::string idleAnim;
    std::string walkAnim;
    std::string runAnim;
    std::string attackAnim;
    float damage = 0;
    float avoidDist = 1;
    float attackDist = 2;
    eng::ClipAsset attackClip;

    // The shared patterns, tuned per kind.
    // Standard chase: seconds between two path requests.
    float chaseRepathTime = 0.5f;
    // Two-step idle: the first wait (a random draw in [x, y]) and the second.
    eng::Vec2 idleTime{0.2f, 0.4f};
    float idleTime1 = 0.3f;
    // Attack leap: launch speed (a random draw in [x, y]) and rate; the hop
    // lasts 1 / (2 × rate) seconds.
    eng::Vec2 leapLaunchSpeed{4, 4};
    float leapRate = 2;

    static constexpr auto fields = std::tuple{
        eng::Field{"goThroughDoor", &MonsterData::goThroughDoor},
        eng::Field{"appearDelay", &MonsterData::appearDelay},
        eng::Field{"moveSpeed", &MonsterData::moveSpeed},
        eng::Field{"appearAnim", &MonsterData::appearAnim},
        eng::Field{"DisappearAnim", &MonsterData::DisappearAnim},
        eng::Field{"idleAnim", &MonsterData::idleAnim},
        eng::Field{"walkAnim", &MonsterData::walkAnim},
        eng::Field{"runAnim", &MonsterData::runAnim},
        eng::Field{"attackAnim", &MonsterData::attackAnim},
        eng::Field{"damage", &MonsterData::damage},
        eng::Field{"avoidDist", &MonsterData::avoidDist},
        eng::Field{"attackDist", &MonsterData::attackDist},
        eng::Field{"attackClip", &MonsterData::attackClip},
        eng::Field{"chaseRepathTime", &MonsterData::chaseRepathTime},
        eng::Field{"idleTime", &MonsterData::idleTime},
        eng::Field{"idleTime1", &MonsterData::idleTime1},
        eng::Field{"leapLaunchSpeed", &MonsterData::leapLaunchSpeed},
        eng::Field{"leapRate", &MonsterData::leapRate},
    };

    // The first value a designer got wrong, as "field: what is wrong", or empty.
    std::string Problem() const;
};
