#include "engine/EngineTypes.h"

#include "engine/nav/NavGrid.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterEngineTypes() {
    // render
    RegisterComponent<Camera>("Camera");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TextRenderer>("TextRenderer");
    // nav
    RegisterComponent<NavGrid>("NavGrid");
}

}  // namespace eng
