/*
 * Works out where an element is and what its canvas groups allow by passing a node from parent to
 * child. NodeOf climbs to the root canvas to collect the path, then replays it downwards through
 * ChildNode, the same step Walk uses, so both agree on layout.
 */
#include "engine/ui/UiTree.h"

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* UiTree::RootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->parent()) {
        // Keeps climbing after a match, so an outer canvas replaces a nested one.
        if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

std::optional<UiNode> UiTree::NodeOf(const GameObject& object, Vec2 screenSize) {
    const Canvas* canvas = RootCanvasOf(object);
    if (!canvas) return std::nullopt;
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o != &canvas->gameObject(); o = o->parent())
        chain.push_back(o);
    UiNode node = canvas->RootNode(screenSize);
    // The chain was gathered child first; each node needs its parent's, hence the reverse order.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        node = ChildNode(node, **it);
    return node;
}

UiNode UiTree::ChildNode(const UiNode& parent, const GameObject& child) {
    // Starting from a copy lets an object without a RectTransform inherit the parent's rectangle
    // and map.
    UiNode node = parent;
    if (const RectTransform* rt = child.GetComponent<RectTransform>()) {
        UiAffine toParent;
        node.rect = rt->PlaceIn(parent.rect, &toParent);
        node.toScreen = parent.toScreen * toParent;
    }
    return ApplyGroup(child, node);
}

UiNode UiTree::ApplyGroup(const GameObject& object, UiNode node) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) return node;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    node.alpha *= Clamp(group->alpha, 0, 1);
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    node.interactable = node.interactable && group->interactable;
    return node;
}

}  // namespace eng
