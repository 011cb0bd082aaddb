#pragma once
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiNode.h"

namespace eng {

// How the interface tree is walked: from a canvas down through active
// objects, each node worked out from its parent's (layout, canvas groups).
// Drawing, pointer raycasts and named-button look-ups all walk it the same
// way, so what is hit is what is drawn on top.
class UiTree {
public:
    // The outermost canvas above (or on) an object; nullptr if none.
    static Canvas* RootCanvasOf(const GameObject& object);

    // An object's node, worked out from its root canvas down; none when it
    // is on no canvas. Activity is not considered.
    static std::optional<UiNode> NodeOf(const GameObject& object, Vec2 screenSize);

    // A child's node from its parent's: its RectTransform and CanvasGroup.
    static UiNode ChildNode(const UiNode& parent, const GameObject& child);
    // What an enabled CanvasGroup on the object does to a node.
    static UiNode ApplyGroup(const GameObject& object, UiNode node);

    // Visits the canvas's object and every active object under it, parents
    // before children: visit(GameObject&, const UiNode&).
    template <class Visit>
    static void Walk(const Canvas& canvas, Vec2 screenSize, Visit&& visit) {
        WalkFrom(canvas.gameObject(), canvas.RootNode(screenSize), visit);
    }

private:
    template <class Visit>
    static void WalkFrom(GameObject& object, const UiNode& node, Visit& visit) {
        visit(object, node);
        for (const auto& child : object.children()) {
            if (child->activeSelf()) WalkFrom(*child, ChildNode(node, *child), visit);
        }
    }
};

}  // namespace eng
