#include "engine/ui/Graphic.h"

#include <cmath>

namespace eng {

bool Graphic::Raycast(const UiNode&, Vec2) const {
    return false;
}

ScreenDraw Graphic::QuadFor(const UiNode& node, const UiRect& local) {
    const UiAffine& m = node.toScreen;
    // Local x and y as seen on the screen (pixels, y down).
    const Vec2 xAxis{m.a, m.b};
    const Vec2 yAxis{m.c, m.d};
    // The canvas flips y, so an unmirrored element has a negative determinant.
    const bool mirrored = m.Determinant() > 0;
    ScreenDraw draw;
    draw.size = {local.size.x * xAxis.Length(), local.size.y * yAxis.Length()};
    draw.pivot = {0, 0};
    draw.flipX = mirrored;
    // The quad's top-left corner: the local top-left, or top-right when mirrored.
    const Vec2 corner{mirrored ? local.max().x : local.min.x, local.max().y};
    draw.position = m.Apply(corner);
    const Vec2 right = mirrored ? -xAxis : xAxis;
    draw.rotationDeg = std::atan2(-right.y, right.x) * kRadToDeg;
    return draw;
}

}  // namespace eng
