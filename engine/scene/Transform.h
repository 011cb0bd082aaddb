#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

// Placement of an object relative to its parent: position, a rotation about
// the view axis (degrees, counter-clockwise) and scale. The tree itself lives
// in GameObject; Transform answers the spatial questions about it.
class Transform : public Component {
public:
    Vec3 localPosition;
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    Vec2 lossyScale() const;

    struct Pose {
        Vec3 position;
        float rotation = 0;
        Vec2 lossyScale{1, 1};
    };
    // position(), rotation() and lossyScale() in one walk up the tree, to the bit.
    Pose WorldPose() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;
};

}  // namespace eng
