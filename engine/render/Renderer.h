#pragma once
#include <span>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/MaskClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldIO.h"

namespace eng {

class RenderQueue;
class TextureCache;
class FontLibrary;
struct SpriteDraw;

struct RenderContext {
    RenderQueue& queue;
    TextureCache& svgCache;
    FontLibrary& fonts;
    const CameraView& camera;
};

// Base of what draws in the world. Enabled renderers on active objects are
// drawn every frame by sorting layer and order.
class Renderer : public Behaviour {
public:
    SortingLayer sortingLayer;
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    static constexpr auto fields = std::tuple{
        Field{"sortingLayer", &Renderer::sortingLayer},
        Field{"sortingOrder", &Renderer::sortingOrder},
        Field{"maskInteraction", &Renderer::maskInteraction},
    };

    void OnEnable() override;
    void OnDisable() override;
    virtual void Draw(RenderContext& context) = 0;
    // Gives back the textures this renderer keeps, so a switched-off room's
    // art can be released; they are looked up again when it draws next.
    virtual void ReleaseTextures() {}

    // Stamps this renderer's mask interaction and enclosing sorting group
    // on its draws (their own layers and orders are left as they are).
    void ApplyMaskAndGroup(std::span<SpriteDraw> draws) const;

    // The renderers to draw this frame, in the order they were enabled.
    static const std::vector<Renderer*>& Live();
};

}  // namespace eng
