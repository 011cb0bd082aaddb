#pragma once
#include <string>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Math.h"

namespace eng {

class Skeleton;

// A named moment of an animation ("step", "hit") with optional values.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// Keys of one timeline. `curve` eases from this key to the next.
struct FloatKey {
    float time = 0;
    float value = 0;
    Curve curve;
};
struct Vec2Key {
    float time = 0;
    Vec2 value;
    Curve curve;
};
struct ColorKey {
    float time = 0;
    Color value;
    Curve curve;
};
// Attachment swaps are always stepped; -1 hides the slot. Before its first
// key the slot shows its setup attachment.
struct AttachmentKey {
    float time = 0;
    int attachment = -1;
};

// What an animation does to one bone: rotation added to the setup
// rotation, translation added to the setup position, scale multiplying the
// setup scale. Empty timelines leave that part at the setup pose.
struct BoneTimelines {
    int bone = 0;
    std::vector<FloatKey> rotate;
    std::vector<Vec2Key> translate;
    std::vector<Vec2Key> scale;
};

// What an animation does to one slot: its colour (replacing the setup
// colour) and the attachment it shows.
struct SlotTimelines {
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};

// One named animation of a skeleton. Keys are in time order (the loader
// checks); before the first key a timeline holds the first key's value,
// after the last key the last one's. Rotations blend as plain numbers, with
// no wrap at 360, so a key may turn a bone all the way round.
class Animation {
public:
    std::string name;
    float duration = 0;
    std::vector<BoneTimelines> bones;
    std::vector<SlotTimelines> slots;
    std::vector<SkeletonEvent> events;  // in time order

    // Poses the skeleton at `time` seconds into the animation, over its
    // setup pose (call Skeleton::SetToSetupPose first).
    void Apply(Skeleton& skeleton, float time) const;
};

}  // namespace eng
