#pragma once
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FieldIO.h"
#include "engine/ui/UiNode.h"

namespace eng {

// Base of what an interface element draws (Image, Text). The canvas calls
// Draw for every enabled graphic of its tree, in hierarchy order, with the
// element's node (where it is, the alpha of the canvas groups above).
class Graphic : public Behaviour {
public:
    Color color;

    static constexpr auto fields = std::tuple{Field{"color", &Graphic::color}};

    virtual void Draw(RenderContext& context, const UiNode& node, int sortingLayer, int sortingOrder) = 0;
    // Whether this graphic takes the pointer at a window pixel.
    virtual bool Raycast(const UiNode& node, Vec2 screenPx) const;

protected:
    // A screen quad covering a rectangle of local coordinates, turned and
    // mirrored as the node's map is.
    static ScreenDraw QuadFor(const UiNode& node, const UiRect& local);
    // The node's alpha applied to a colour.
    static Color Faded(Color c, const UiNode& node) { return {c.r, c.g, c.b, c.a * node.alpha}; }
};

}  // namespace eng
