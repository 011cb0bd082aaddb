#pragma once

namespace eng {
// Registers the collider components with the scene loader: BoxCollider,
// CircleCollider, PolygonCollider.
void RegisterPhysicsTypes();
}  // namespace eng
