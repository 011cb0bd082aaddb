#pragma once
#include <cstdint>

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

    // While one is open, a pose once checked is trusted: for loops that read
    // the placements of many colliders under the same rooms and move nothing.
    // Opening one inside another changes nothing.
    class StillScope {
    public:
        StillScope();
        ~StillScope();
        StillScope(const StillScope&) = delete;
        StillScope& operator=(const StillScope&) = delete;

    private:
        bool opened_ = false;
    };

private:
    // The local fields are written directly everywhere, so nothing says when
    // a pose goes stale: the kept one is checked against the local values it
    // came from, and against the parent's kept pose by its stamp, on each ask.
    // A static collider deep in a room then costs a compare per level instead
    // of the matrices.
    struct Locals {
        float x = 0, y = 0, z = 0, rotation = 0, scaleX = 0, scaleY = 0;
    };
    struct Kept {
        Kept() = default;
        // A copy works its own pose out: the stamps belong to the original.
        Kept(const Kept&) {}
        Kept& operator=(const Kept&) { return *this; }

        uint64_t stamp = 0;      // 0: nothing kept
        uint64_t checkedIn = 0;  // the still scope it was last checked in
        uint64_t parentStamp = 0;
        const Transform* parent = nullptr;
        Locals locals;
        float world[6] = {};  // the matrix to the world, as WorldMatrix gives it
        float worldZ = 0;
        Pose pose;
    };
    bool LocalsAsKept() const;
    const Kept& KeptPose() const;
    const Kept& Keep(const Transform* parent, const Kept* parentKept) const;
    mutable Kept kept_;
};

}  // namespace eng
