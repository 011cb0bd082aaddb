#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace eng {

Camera* Camera::main() {
    const std::vector<Camera*>& live = LiveOf<Camera>();
    if (!live.empty()) return live.front();
    // During a scene's activation a camera may not be enabled yet.
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->FindObjectOfType<Camera>() : nullptr;
}

void Camera::OnEnable() {
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void Camera::OnDisable() {
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

}  // namespace eng
