/*
 * Ties each collider class to the string it is registered under in the component registry; each
 * string equals the class name.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterPhysicsTypes() {
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<CircleCollider>("CircleCollider");
    RegisterComponent<PolygonCollider>("PolygonCollider");
}

}  // namespace eng
