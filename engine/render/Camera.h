#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// An orthographic camera; the first active one is the main camera.
class Camera : public Behaviour {
public:
    float orthographicSize = 5.4f;
    Color backgroundColor{0, 0, 0, 1};

    static constexpr auto fields = std::tuple{
        Field{"orthographicSize", &Camera::orthographicSize},
        Field{"backgroundColor", &Camera::backgroundColor},
    };

    // The first enabled camera on an active object, in the order they were enabled.
    static Camera* main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
