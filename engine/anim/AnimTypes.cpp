/*
 * Registers SkeletonAnimation, so far the only type here, by name.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {

void RegisterAnimTypes() {
    RegisterComponent<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace eng
