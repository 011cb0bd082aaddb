#include "engine/render/Light2D.h"

#include <algorithm>

#include "engine/render/AmbientLight.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

std::vector<Light2D*>& Light2D::LiveList() {
    static std::vector<Light2D*> live;
    return live;
}

const std::vector<Light2D*>& Light2D::Live() {
    return LiveList();
}

void Light2D::OnEnable() {
    LiveList().push_back(this);
}

void Light2D::OnDisable() {
    std::erase(LiveList(), this);
}

Vec2 Light2D::Direction() const {
    const Vec2 along = transform().TransformPoint({1, 0}) - transform().TransformPoint({0, 0});
    const float length = along.Length();
    if (length < 1e-6f) return {1, 0};
    return along / length;
}

void RegisterLightTypes() {
    RegisterComponent<Light2D>("Light2D");
    RegisterComponent<AmbientLight>("AmbientLight");
}

}  // namespace eng
