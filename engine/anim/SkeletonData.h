#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Affine2.h"
#include "engine/anim/Animation.h"
#include "engine/render/Sprite.h"

namespace eng {

// A bone's setup pose in its parent's space (the skeleton's for a root).
// `length` is for tools and debug drawing only.
struct BoneData {
    std::string name;
    int parent = -1;  // always an earlier bone
    Vec2 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
    float length = 0;
};

// A picture a slot can show: an SVG placed in its bone's space. Its pivot
// (0,0 bottom-left, 1,1 top-right of the picture) sits at `position`,
// turned by `rotation` and scaled by `scale`; `size` is in world units.
struct AttachmentData {
    std::string name;
    Sprite sprite;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size;
    Affine2 placement;  // position, rotation and scale as one map
};

// A place in the draw order, bound to a bone, showing one attachment at a
// time (or none) in a colour.
struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  // setup attachment; -1 shows nothing
    Color color;
};

// A loaded skeleton file: shared, never changed after loading. Slots are
// in draw order (first drawn first, so furthest back).
class SkeletonData {
public:
    std::string assetPath;  // "skeletons/player"
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<AttachmentData> attachments;
    std::vector<Animation> animations;

    // -1 or nullptr when there is none of that name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    int FindAttachment(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace eng
