#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/Affine2.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/RenderQueue.h"

namespace eng {

// One skeleton's current pose: each bone's local placement (set by the
// animation) and its map to skeleton space, each slot's colour and
// attachment. The data must outlive the pose.
class Skeleton {
public:
    struct Bone {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        Affine2 world;  // bone space to skeleton space, after UpdateWorldTransform
    };
    struct Slot {
        Color color;
        int attachment = -1;
    };
    // Where and how the draws of one frame go.
    struct DrawSettings {
        Affine2 toWorld;  // skeleton space to world (the object's transform)
        Color tint;
        int sortingLayer = 0;
        int firstOrder = 0;  // slot i draws at firstOrder + i
    };

    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& data() const { return *data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }

    void SetToSetupPose();
    // Parents come before children in the data, so one pass suffices.
    void UpdateWorldTransform();

    // Appends one quad per slot that shows something, in draw order. A map
    // with a negative determinant (a mirrored object) draws flipped quads.
    // Shear (from non-uniform scale under rotation) is dropped: a quad stays
    // a rectangle.
    void BuildDrawList(const DrawSettings& settings, std::vector<SpriteDraw>& out) const;

private:
    const SkeletonData* data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace eng
