/*
 * Converts between world units and viewport pixels through a single scale, flipping y on the way.
 */
#include "engine/render/CameraView.h"

namespace eng {

float CameraView::PixelsPerUnit() const {
    if (orthoSize <= 0) return 0;
    // A viewport 1080 high with orthoSize 5.4 gives 1080 / 10.8 = 100 pixels per unit.
    return float(viewport.y) / (2.0f * orthoSize);
}

Vec2 CameraView::WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    return {float(viewport.x) * 0.5f + (world.x - position.x) * ppu,
            float(viewport.y) * 0.5f - (world.y - position.y) * ppu};
}

Vec2 CameraView::ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    // A scale of 0 cannot be inverted.
    if (ppu <= 0) return position;
    return {position.x + (screen.x - float(viewport.x) * 0.5f) / ppu,
            position.y - (screen.y - float(viewport.y) * 0.5f) / ppu};
}

Vec2 CameraView::HalfExtents() const {
    const float ppu = PixelsPerUnit();
    if (ppu <= 0) return {};
    return {float(viewport.x) * 0.5f / ppu, orthoSize};
}

}  // namespace eng
