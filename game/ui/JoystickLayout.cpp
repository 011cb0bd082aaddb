/*
 * Each layout joins a shared list on Awake and applies the stored settings; ApplyAll applies them
 * again to every live entry after a change. Apply can be repeated because it works from the
 * recorded left-hand position, not from the current one.
 */
#include "game/ui/JoystickLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/ui/GameSettings.h"

namespace {
std::vector<eng::Ref<JoystickLayout>>& Live() {
    static std::vector<eng::Ref<JoystickLayout>> live;
    return live;
}
// An index past the end of a shortened list gives the fallback instead of reading out of bounds.
float Pick(const std::vector<float>& values, int index, float fallback) {
    return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : fallback;
}
}  // namespace

void JoystickLayout::Awake() {
    Live().emplace_back(this);
    Apply();
}

void JoystickLayout::OnDestroy() {
    // Entries whose object has already gone are dropped as well.
    std::erase_if(Live(), [this](const eng::Ref<JoystickLayout>& r) { return !r || r.get() == this; });
}

void JoystickLayout::ApplyAll() {
    for (const auto& layout : Live()) {
        if (layout) layout->Apply();
    }
}

void JoystickLayout::Apply() {
    // Recorded once, before any mirroring; reading it again on the right side would flip the sign
    // back.
    if (area && !placed_) {
        leftPosition_ = area->anchoredPosition;
        placed_ = true;
    }
    if (area) {
        const bool right = GameSettings::Get(GameSettings::kJoystickSide) == 1;
        area->anchorMin = area->anchorMax = {right ? 1.0f : 0.0f, 0};
        // Mirrored about the screen edge: x of 150 from the left anchor becomes -150 from the
        // right one.
        area->anchoredPosition = {right ? -leftPosition_.x : leftPosition_.x, leftPosition_.y};
    }
    const float scale = Pick(sizes, GameSettings::Get(GameSettings::kJoystickSize), 1);
    if (graphic) graphic->localScale = {scale, scale, 1};
    const float alpha = Pick(opacities, GameSettings::Get(GameSettings::kJoystickOpacity), 1);
    for (const auto& image : images) {
        if (image) image->color.a = alpha;
    }
}
