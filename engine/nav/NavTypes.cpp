/*
 * Registers the navigation grid and agent as components under their class names.
 */
#include "engine/nav/NavTypes.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterNavTypes() {
    RegisterComponent<NavGrid>("NavGrid");
    RegisterComponent<NavAgent>("NavAgent");
}

}  // namespace eng
