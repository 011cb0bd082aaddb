#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace eng {

std::vector<Camera*>& Camera::Live() {
    static std::vector<Camera*> live;
    return live;
}

Camera* Camera::main() {
    if (!Live().empty()) return Live().front();
    // During a scene's activation a camera may not be enabled yet.
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->FindObjectOfType<Camera>() : nullptr;
}

void Camera::OnEnable() {
    Live().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Live(), this);
}

}  // namespace eng
