#include "engine/render/Camera.h"

#include "engine/scene/Runtime.h"

namespace eng {

Camera* Camera::main() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->FindObjectOfType<Camera>() : nullptr;
}

}  // namespace eng
