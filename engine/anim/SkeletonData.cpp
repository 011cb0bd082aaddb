/*
 * Finds bones, slots, attachments and animations by name, through one shared linear search that
 * compares names exactly and gives the first match.
 */
#include "engine/anim/SkeletonData.h"

namespace eng {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return int(i);
    }
    return -1;
}

}  // namespace

int SkeletonData::FindBone(std::string_view name) const {
    return IndexByName(bones, name);
}
int SkeletonData::FindSlot(std::string_view name) const {
    return IndexByName(slots, name);
}
int SkeletonData::FindAttachment(std::string_view name) const {
    return IndexByName(attachments, name);
}

// The pointer leads into the animations vector, so it holds only while this data lives and that
// vector does not change.
const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexByName(animations, name);
    return index < 0 ? nullptr : &animations[size_t(index)];
}

}  // namespace eng
