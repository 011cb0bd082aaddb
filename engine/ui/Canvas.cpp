/*
 * Scales an interface to the window and draws it in screen pixels. ScaleFactor gives the pixels
 * per canvas unit, from which SizeFor and RootNode derive the canvas rectangle and its transform.
 * Enabled canvases enter the live registry, and RootCanvasesInDrawOrder picks the outermost of
 * them for pointer raycasts.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTree.h"

namespace eng {

float Canvas::ScaleFactor(Vec2 screenSize) const {
    // A size of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
    const float match = Clamp(matchWidthOrHeight, 0, 1);
    // For a 1920 x 1080 reference and a 3840 x 540 window the logs are 1 and -1; a match of 0.5
    // blends them to 0, a scale of 1. Averaging the plain ratios would give 1.25.
    const float logWidth = std::log2(screenSize.x / referenceSize.x);
    const float logHeight = std::log2(screenSize.y / referenceSize.y);
    return std::exp2(Lerp(logWidth, logHeight, match));
}

Vec2 Canvas::SizeFor(Vec2 screenSize) const {
    return screenSize / ScaleFactor(screenSize);
}

UiNode Canvas::RootNode(Vec2 screenSize) const {
    const float scale = ScaleFactor(screenSize);
    const Vec2 size = screenSize / scale;
    UiNode node;
    node.rect = {size * -0.5f, size};
    // y up in canvas units, y down on the screen.
    node.toScreen = {scale, 0, 0, -scale, screenSize.x * 0.5f, screenSize.y * 0.5f};
    return UiTree::ApplyGroup(gameObject(), node);
}

bool Canvas::IsNested() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) return true;
    }
    return false;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

void Canvas::Draw(RenderContext& context) {
    // The outer canvas reaches these objects in its own walk, so drawing them here would put them
    // on screen twice.
    if (IsNested()) return;
    UiTree::Walk(*this, ScreenSize(), [&](GameObject& object, const UiNode& node) {
        if (node.alpha <= 0) return;
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->enabled()) graphic->Draw(context, node, sortingLayer.index, sortingOrder);
        }
    });
}

Vec2 Canvas::ScreenSize() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) {
        const Screen& screen = runtime->screen();
        return {float(screen.width), float(screen.height)};
    }
    return {1600, 740};
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : LiveOf<Canvas>()) {
        if (canvas->isActiveAndEnabled() && !canvas->IsNested()) roots.push_back(canvas);
    }
    // Stable, so canvases equal in layer and order keep their order in the registry.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* x, const Canvas* y) {
        if (x->sortingLayer.index != y->sortingLayer.index) return x->sortingLayer.index < y->sortingLayer.index;
        return x->sortingOrder < y->sortingOrder;
    });
    return roots;
}

}  // namespace eng
