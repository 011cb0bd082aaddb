/*
 * Draws a picture, or a plain tinted rectangle, as a screen quad and decides whether it takes the
 * pointer. Draw fits the rectangle to the sprite, has the base class turn it into a quad, then
 * submits that to the render queue. Raycast goes the other way, mapping the window pixel back to
 * local coordinates.
 */
#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

UiRect Image::DrawnRect(const UiRect& rect, Vec2 pivot) const {
    if (!preserveAspect || !sprite || sprite.size.x <= 0 || sprite.size.y <= 0 || rect.size.y == 0) return rect;
    const float spriteAspect = sprite.size.x / sprite.size.y;
    const float rectAspect = rect.size.x / rect.size.y;
    UiRect drawn = rect;
    if (spriteAspect > rectAspect) {
        drawn.size.y = rect.size.x / spriteAspect;
        drawn.min.y += (rect.size.y - drawn.size.y) * pivot.y;
    } else {
        // A square sprite in a 200 by 100 rectangle becomes 100 wide; pivot.x 0.5 puts half of the
        // spare 100 on its left.
        drawn.size.x = rect.size.y * spriteAspect;
        drawn.min.x += (rect.size.x - drawn.size.x) * pivot.x;
    }
    return drawn;
}

void Image::Draw(RenderContext& context, const UiNode& node, int sortingLayer, int sortingOrder) {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    ScreenDraw draw = QuadFor(node, DrawnRect(node.rect, rt ? rt->pivot : Vec2{0.5f, 0.5f}));
    draw.color = Faded(color, node);
    draw.sortingLayer = sortingLayer;
    draw.order = sortingOrder;
    if (draw.color.a <= 0) return;
    if (sprite) {
        draw.svgPath = sprite.filePath;
        draw.slot = &texture_;
        context.queue.Submit(draw);
    } else {
        context.queue.SubmitFill(draw);
    }
}

bool Image::Raycast(const UiNode& node, Vec2 screenPx) const {
    if (!raycastTarget || !node.blocksRaycasts) return false;
    const std::optional<UiAffine> toLocal = node.toScreen.Inverse();
    // Tests the full rectangle, so the margins left by preserveAspect take the pointer too.
    return toLocal && node.rect.Contains(toLocal->Apply(screenPx));
}

}  // namespace eng
