/*
 * Keeps enabled masks in a live list and, once a frame, turns each outline into world points for
 * the render queue. Bad outlines are skipped and logged once per mask.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MaskClip.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"

namespace eng {

const std::vector<SpriteMask*>& SpriteMask::Live() {
    return LiveOf<SpriteMask>();
}

void SpriteMask::OnEnable() {
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void SpriteMask::OnDisable() {
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

void SpriteMask::SubmitTo(RenderQueue& queue) {
    // Must come before the copy below: world has room for kMaxPoints entries, and a longer outline
    // would write past its end.
    if (points.size() > size_t(MaskShape::kMaxPoints)) {
        if (!warned_) Log::Warn("sprite mask on '" + gameObject().Path() + "' has more than 16 points; ignored");
        warned_ = true;
        return;
    }
    Vec2 world[MaskShape::kMaxPoints];
    for (size_t i = 0; i < points.size(); ++i)
        world[i] = transform().TransformPoint(points[i]);
    // The outline is submitted even after a warning, so one that becomes valid later takes effect;
    // only the diagnosis is skipped.
    if (queue.SubmitMask(world, int(points.size())) || warned_) return;
    // A zero scale flattens any shape; only a bad outline is worth a word.
    MaskShape local;
    // Tests the untransformed points: if they form a good shape, the transform is what spoiled it.
    if (!MaskShape::Make(points.data(), int(points.size()), local)) {
        Log::Warn("sprite mask on '" + gameObject().Path() + "' is not a convex shape of 3 or more points; ignored");
        warned_ = true;
    }
}

void RegisterMaskTypes() {
    RegisterComponent<SpriteMask>("SpriteMask");
    RegisterComponent<SortingGroup>("SortingGroup");
}

}  // namespace eng
