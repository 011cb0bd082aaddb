/*
 * Poses a skeleton at one moment from keyed timelines. Apply goes through the bones and then the
 * slots, and each sampled timeline finds its neighbouring keys by binary search and blends them
 * through the earlier key's curve. Bone values are combined with the setup data, not with the
 * current pose, so applying twice does not add up.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"

namespace eng {
namespace {

Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// The index of the last key at or before `time`, or -1 before the first.
template <class Key>
int KeyAtOrBefore(const std::vector<Key>& keys, float time) {
    // This finds the first key later than `time`, so a key exactly at `time` counts as reached,
    // and the last of several keys at one time wins.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    return int(after - keys.begin()) - 1;
}

// Needs at least one key; Apply checks for that before each call.
template <class Key>
auto Sample(const std::vector<Key>& keys, float time) {
    const int i = KeyAtOrBefore(keys, time);
    if (i < 0) return keys.front().value;
    if (size_t(i) + 1 >= keys.size()) return keys.back().value;
    const Key& from = keys[size_t(i)];
    const Key& to = keys[size_t(i) + 1];
    // Here from.time <= time < to.time, so the divisor is above zero. Keys at 1 s and 3 s give t =
    // 0.25 at 1.5 s.
    const float t = (time - from.time) / (to.time - from.time);
    return Mix(from.value, to.value, from.curve.Apply(t));
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time) const {
    auto& bonePoses = skeleton.bones();
    const auto& boneSetup = skeleton.data().bones;
    for (const BoneTimelines& timelines : bones) {
        Skeleton::Bone& bone = bonePoses[size_t(timelines.bone)];
        const BoneData& setup = boneSetup[size_t(timelines.bone)];
        if (!timelines.rotate.empty()) bone.rotation = setup.rotation + Sample(timelines.rotate, time);
        if (!timelines.translate.empty()) bone.position = setup.position + Sample(timelines.translate, time);
        if (!timelines.scale.empty()) {
            const Vec2 factor = Sample(timelines.scale, time);
            bone.scale = {setup.scale.x * factor.x, setup.scale.y * factor.y};
        }
    }
    auto& slotPoses = skeleton.slots();
    for (const SlotTimelines& timelines : slots) {
        Skeleton::Slot& slot = slotPoses[size_t(timelines.slot)];
        if (!timelines.color.empty()) slot.color = Sample(timelines.color, time);
        if (!timelines.attachment.empty()) {
            const int i = KeyAtOrBefore(timelines.attachment, time);
            if (i >= 0) slot.attachment = timelines.attachment[size_t(i)].attachment;
        }
    }
}

}  // namespace eng
