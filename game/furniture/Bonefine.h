#pragma once
#include "engine/scene/FieldIO.h"

class Player;

// A bonfire on the floor: the character standing in its area is burnt up to
// `hitPerSec` times a second, unless it is hidden or already knocked down.
class Bonefine : public eng::Behaviour {
public:
    float damage = 0;
    int32_t hitPerSec = 3;

    static constexpr auto fields = std::tuple{
        eng::Field{"damage", &Bonefine::damage},
        eng::Field{"hitPerSec", &Bonefine::hitPerSec},
    };

    eng::Ref<Player> player;
    float hitDelay = 0;
    float hitTime = 0;

    void Start() override;
    void OnTriggerStay(eng::Collider& other) override;

private:
    bool IsPlayer(const eng::Collider& other) const;
};
