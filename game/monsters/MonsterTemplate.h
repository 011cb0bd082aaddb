#pragma once
#include <tuple>

#include "engine/scene/AssetLibrary.h"
#include "game/core/Enums.h"

class Monster;

// One line of the run's monster table: which template serves a kind, and
// whether a room of that kind makes its monster on its first frame rather
// than when its monster trigger is entered.
struct MonsterTemplate {
    EMonster monster = EMonster::None;
    eng::Template<Monster> prefab;
    bool onFirstFrame = false;

    static constexpr auto fields = std::tuple{
        eng::Field{"monster", &MonsterTemplate::monster},
        eng::Field{"prefab", &MonsterTemplate::prefab},
        eng::Field{"onFirstFrame", &MonsterTemplate::onFirstFrame},
    };
};
