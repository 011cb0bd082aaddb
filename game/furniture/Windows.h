#pragma once
#include "game/furniture/Furniture.h"

// A window of the room: rain on the glass and the flashes of thunder.
class Windows : public Furniture {
public:
    static constexpr auto fields = Furniture::fields;

    // The room tells its windows how loud the rain is when the player enters.
    void PlayerEnter(float volume) { rainVolume_ = volume; }
    float rainVolume() const { return rainVolume_; }
    void ThunderStrike(int angle, float strength);
    int flashes() const { return flashes_; }
    float lastFlash() const { return lastFlash_; }

private:
    float rainVolume_ = 0;
    int flashes_ = 0;
    float lastFlash_ = 0;
};
