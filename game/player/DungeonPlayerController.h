#pragma once
#include "engine/scene/FieldIO.h"

// A test behaviour: moves its own object with W, A, S and D at 4 units per
// second. It is not connected to the character.
class DungeonPlayerController : public eng::Behaviour {
public:
    float speed = 4;
    static constexpr auto fields = std::tuple{eng::Field{"speed", &DungeonPlayerController::speed}};

    void Update() override;
};
