/*
 * Keeps a collider registered with the physics world while it is enabled, and works out the
 * placement from which derived classes build their world shapes.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace eng {

Collider::~Collider() {
    // Normally OnDisable has unregistered already; never leave a dangling entry.
    if (serial_ != 0) PhysicsWorld::Get().Remove(*this, false);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this, true);
}

Bounds Collider::bounds() const {
    const WorldShape shape = BuildWorldShape();
    // A shape of kind None gives no extent, so the bounds shrink to a point at the object's
    // position.
    if (shape.kind == WorldShape::Kind::None) {
        const Vec2 p = transform().position().xy();
        return {p, p};
    }
    return {{float(shape.min.x), float(shape.min.y)}, {float(shape.max.x), float(shape.max.y)}};
}

Collider::Placement Collider::WorldPlacement() const {
    const Transform::Pose pose = transform().WorldPose();
    Placement placement;
    placement.origin = {pose.position.x, pose.position.y};
    placement.offset = {offset.x, offset.y};
    placement.scale = {std::fabs(pose.lossyScale.x), std::fabs(pose.lossyScale.y)};
    // quarterTurn() compares the sine and cosine with exactly 0, so these values decide whether a
    // box stays axis-aligned.
    SinCosDegrees(pose.rotation, placement.sine, placement.cosine);
    return placement;
}

}  // namespace eng
