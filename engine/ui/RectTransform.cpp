/*
 * Lays an element out inside its parent and converts points between window pixels and its local
 * coordinates. PlaceIn is the layout step UiTree runs for each element from the canvas down. The
 * queries keep no result: each has UiTree work the node out again, so changed anchors or parents
 * show at once, at the cost of a walk up the hierarchy per call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTree.h"

namespace eng {

UiRect RectTransform::PlaceIn(const UiRect& parentRect, UiAffine* toParent) const {
    const Vec2 anchorLow = parentRect.PointAt(anchorMin);
    const Vec2 anchorHigh = parentRect.PointAt(anchorMax);
    const Vec2 anchored = anchorHigh - anchorLow;
    // In a parent 400 wide, anchors 0 and 1 with sizeDelta.x -20 give a width of 380.
    const Vec2 size = anchored + sizeDelta;
    const Vec2 pivotAt = anchorLow + Vec2{anchored.x * pivot.x, anchored.y * pivot.y} + anchoredPosition;
    if (toParent) {
        // Applied right to left: scale and turn happen about the pivot while it is the origin, and
        // only then is it moved into place.
        const Transform& t = transform();
        *toParent = UiAffine::Translate(pivotAt) * UiAffine::Rotate(t.localRotation) *
                    UiAffine::Scale({t.localScale.x, t.localScale.y});
    }
    // With width 380 and pivot.x 0.5, min.x is -190.
    return UiRect{{-size.x * pivot.x, -size.y * pivot.y}, size};
}

Canvas* RectTransform::canvas() const {
    return UiTree::RootCanvasOf(gameObject());
}

UiRect RectTransform::rect() const {
    const std::optional<UiNode> node = UiTree::NodeOf(gameObject(), Canvas::ScreenSize());
    return node ? node->rect : UiRect{};
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPx, Vec2* local) const {
    const std::optional<UiNode> node = UiTree::NodeOf(gameObject(), Canvas::ScreenSize());
    if (!node) return false;
    const std::optional<UiAffine> toLocal = node->toScreen.Inverse();
    if (!toLocal) return false;
    *local = toLocal->Apply(screenPx);
    return true;
}

bool RectTransform::LocalToScreenPoint(Vec2 local, Vec2* screenPx) const {
    const std::optional<UiNode> node = UiTree::NodeOf(gameObject(), Canvas::ScreenSize());
    if (!node) return false;
    *screenPx = node->toScreen.Apply(local);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPx) const {
    const std::optional<UiNode> node = UiTree::NodeOf(gameObject(), Canvas::ScreenSize());
    if (!node) return false;
    const std::optional<UiAffine> toLocal = node->toScreen.Inverse();
    return toLocal && node->rect.Contains(toLocal->Apply(screenPx));
}

}  // namespace eng
