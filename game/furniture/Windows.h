#pragma once
#include "game/furniture/Furniture.h"

// A window of the room: rain on the glass and the flashes of thunder.
class Windows : public Furniture {
public:
    eng::Ref<eng::GameObject> flashObj;  // the window lit by lightning
    eng::Ref<eng::GameObject> flashLight;

    static constexpr auto fields = std::tuple_cat(Furniture::fields, std::tuple{
        eng::Field{"flashObj", &Windows::flashObj},
        eng::Field{"flashLight", &Windows::flashLight},
    });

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
