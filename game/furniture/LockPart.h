#pragma once
#include "game/furniture/Furniture.h"

// A part that must be installed, with the others of its room, before the
// room's exit door opens.
class LockPart : public Furniture {
public:
    static constexpr auto fields = Furniture::fields;
};
