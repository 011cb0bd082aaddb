#pragma once
#include "engine/scene/FieldIO.h"
#include "engine/ui/UiAffine.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;

// The rectangle of an interface element, laid out inside its parent's
// rectangle (the nearest ancestor with a RectTransform, or the canvas).
//
// Units are canvas units (see Canvas), x right, y up. Anchors are fractions
// of the parent's rectangle, (0, 0) its bottom-left and (1, 1) its top-right.
// With anchorMin == anchorMax the element keeps sizeDelta as its size and
// sits at anchoredPosition from the anchor point; where they differ it
// stretches with the parent, sizeDelta being what it has more than the
// anchored area. The pivot (fractions of the element's own rectangle) is
// the point anchoredPosition places and the origin of its local coordinates.
//
// The object's Transform adds a turn (localRotation) and a scale (localScale)
// about the pivot, for the element and everything under it; its
// localPosition is not used here. An object under a canvas without a
// RectTransform takes its parent's rectangle as it is.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    static constexpr auto fields = std::tuple{
        Field{"anchorMin", &RectTransform::anchorMin}, Field{"anchorMax", &RectTransform::anchorMax},
        Field{"pivot", &RectTransform::pivot},         Field{"anchoredPosition", &RectTransform::anchoredPosition},
        Field{"sizeDelta", &RectTransform::sizeDelta},
    };

    // Lays this element out in a parent rectangle given in the parent's local
    // coordinates: returns its own rectangle (local) and the map from its
    // local coordinates to the parent's.
    UiRect PlaceIn(const UiRect& parentRect, UiAffine* toParent) const;

    // The canvas this element is on; nullptr when it is on none.
    Canvas* canvas() const;
    // Its rectangle in its own local coordinates; empty when on no canvas.
    UiRect rect() const;
    // Window pixels (origin top-left) to local coordinates and back. False
    // (leaving the output alone) when the element is on no canvas or is
    // scaled to nothing.
    bool ScreenPointToLocal(Vec2 screenPx, Vec2* local) const;
    bool LocalToScreenPoint(Vec2 local, Vec2* screenPx) const;
    // Whether a window pixel falls inside the rectangle.
    bool ContainsScreenPoint(Vec2 screenPx) const;
};

}  // namespace eng
