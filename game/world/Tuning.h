#pragma once
#include "game/world/GameData.h"

// The shared tuning data of the play scene (clips and designers' values),
// for code that only reads it and has no business with the run controller.
// Outside a play scene it reads as the values the asset declares.
class Tuning {
public:
    static const GameData& data();
};
