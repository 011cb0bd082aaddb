#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// Turns lighting on: while one is enabled on an active object, the world is
// multiplied by this colour, brightened where Light2Ds shine. With none, the
// world draws unlit.
class AmbientLight : public Behaviour {
public:
    Color color{0x1a / 255.0f, 0x1c / 255.0f, 0x24 / 255.0f, 1};

    static constexpr auto fields = std::tuple{
        Field{"color", &AmbientLight::color},
    };

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled one, in the order they were enabled; nullptr if none.
    static AmbientLight* Active();
};

}  // namespace eng
