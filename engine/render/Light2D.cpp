/*
 * Enabling and disabling a light adds it to and removes it from the registry behind Live(), while
 * its aim is recomputed from the transform on each call.
 */
#include "engine/render/Light2D.h"

#include <algorithm>

#include "engine/render/AmbientLight.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"

namespace eng {

const std::vector<Light2D*>& Light2D::Live() {
    return LiveOf<Light2D>();
}

void Light2D::OnEnable() {
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void Light2D::OnDisable() {
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

Vec2 Light2D::Direction() const {
    // Subtracting the transformed origin cancels translation; an unrotated x scale of -2 gives
    // (-2, 0), normalised below to (-1, 0).
    const Vec2 along = transform().TransformPoint({1, 0}) - transform().TransformPoint({0, 0});
    const float length = along.Length();
    // An x scale near zero collapses the axis, so +x is returned instead of dividing by almost
    // nothing.
    if (length < 1e-6f) return {1, 0};
    return along / length;
}

void RegisterLightTypes() {
    RegisterComponent<Light2D>("Light2D");
    RegisterComponent<AmbientLight>("AmbientLight");
}

}  // namespace eng
