#include "engine/render/SortingGroup.h"

namespace eng {

int& SortingGroup::EnabledCount() {
    static int count = 0;
    return count;
}

void SortingGroup::OnEnable() {
    ++EnabledCount();
}

void SortingGroup::OnDisable() {
    --EnabledCount();
}

const SortingGroup* SortingGroup::Enclosing(const GameObject& object) {
    if (EnabledCount() <= 0) return nullptr;
    // The hierarchy is shallow, so a walk up at draw time beats keeping caches in step.
    for (const GameObject* o = &object; o; o = o->parent()) {
        const SortingGroup* group = o->GetComponent<SortingGroup>();
        if (group && group->enabled()) return group;
    }
    return nullptr;
}

}  // namespace eng
