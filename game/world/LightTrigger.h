#pragma once
#include "engine/scene/FieldIO.h"

// The first body to walk in flashes the lamps of the room the player is in.
class LightTrigger : public eng::Behaviour {
public:
    int32_t flashCount = 4;
    static constexpr auto fields = std::tuple{eng::Field{"flashCount", &LightTrigger::flashCount}};

    bool triggered = false;
    void OnTriggerEnter(eng::Collider& other) override;
};
