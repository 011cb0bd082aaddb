#pragma once
#include "game/furniture/Furniture.h"

// A window of the room; the weather plays behind it.
class Windows : public Furniture {
public:
    static constexpr auto fields = Furniture::fields;

    // The room tells its windows how loud the rain is when the player enters.
    void PlayerEnter(float volume) { rainVolume_ = volume; }
    float rainVolume() const { return rainVolume_; }

private:
    float rainVolume_ = 0;
};
