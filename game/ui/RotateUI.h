#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldIO.h"

// A constant spin about the screen axis, in game time (it stops while the
// game is paused). speed is degrees per second; negative turns clockwise.
// angles.z accumulates the turn and stays within (-360, 360); it becomes
// the object's world rotation every frame.
class RotateUI : public eng::Behaviour {
public:
    float speed = -150;
    eng::Vec3 angles;

    static constexpr auto fields = std::tuple{
        eng::Field{"speed", &RotateUI::speed},
        eng::Field{"angles", &RotateUI::angles},
    };

    void Update() override;
};
