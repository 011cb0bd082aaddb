#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// A pool of light in the world, seen only while an AmbientLight darkens the
// scene. A cone narrower than 360 degrees points along the object's world
// +x axis (its rotation, and its mirroring by a negative scale), so a
// flashlight turns with the hand that holds it.
class Light2D : public Behaviour {
public:
    Color color;
    float intensity = 1;    // scales colour; the sum is clamped at full white
    float radius = 4;       // world units, not scaled by the transform
    float falloff = 1;      // 0 = hard edge, 1 = fades from the centre out
    float coneAngle = 360;  // degrees; 360 = all round

    static constexpr auto fields = std::tuple{
        Field{"color", &Light2D::color},     Field{"intensity", &Light2D::intensity}, Field{"radius", &Light2D::radius},
        Field{"falloff", &Light2D::falloff}, Field{"coneAngle", &Light2D::coneAngle},
    };

    void Turn(bool on) { SetEnabled(on); }

    void OnEnable() override;
    void OnDisable() override;

    // Unit vector the cone points along, in world space.
    Vec2 Direction() const;
    bool IsCone() const { return coneAngle < 360; }

    // The enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light2D*>& Live();
};

// Registers Light2D and AmbientLight.
void RegisterLightTypes();

}  // namespace eng
