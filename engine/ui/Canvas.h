#pragma once
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/UiNode.h"

namespace eng {

// The root of an interface: a screen-space layer scaled with the window.
//
// Its children are laid out in canvas units, in a rectangle covering the
// whole window. The canvas is scaled so that referenceSize fits the window
// by width (matchWidthOrHeight 0), by height (1) or by a blend of the two
// (the scale is blended in log space, so 0.5 treats a window twice as wide
// and half as high as the reference like the reference itself).
//
// It draws through the render stage like any renderer, but in screen
// pixels after the whole world: its objects in hierarchy order (parents
// before children, siblings in order), canvases by sortingLayer and
// sortingOrder, then the order they were enabled. A Canvas inside another
// canvas is part of the outer one and draws with it.
class Canvas : public Renderer {
public:
    Vec2 referenceSize{1920, 1080};
    float matchWidthOrHeight = 0.5f;  // 0: match the width, 1: the height

    static constexpr auto fields =
        std::tuple_cat(Renderer::fields, std::tuple{
                                             Field{"referenceSize", &Canvas::referenceSize},
                                             Field{"matchWidthOrHeight", &Canvas::matchWidthOrHeight},
                                         });

    // Screen pixels per canvas unit for a window of this size.
    float ScaleFactor(Vec2 screenSize) const;
    // The canvas rectangle in canvas units for a window of this size.
    Vec2 SizeFor(Vec2 screenSize) const;
    // The node of the canvas itself: its rectangle centred on its origin.
    UiNode RootNode(Vec2 screenSize) const;
    bool IsNested() const;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& context) override;

    // The window the interface is laid out for, in the pixels the game
    // draws in: the runtime's screen (1600 x 740 without a runtime).
    static Vec2 ScreenSize();
    // Enabled root canvases on active objects, back to front.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
};

}  // namespace eng
