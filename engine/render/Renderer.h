#pragma once
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FieldIO.h"

namespace eng {

class RenderQueue;
class TextureCache;
class FontLibrary;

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

    static constexpr auto fields = std::tuple{
        Field{"sortingLayer", &Renderer::sortingLayer},
        Field{"sortingOrder", &Renderer::sortingOrder},
    };

    void OnEnable() override;
    void OnDisable() override;
    virtual void Draw(RenderContext& context) = 0;

    // The renderers to draw this frame, in the order they were enabled.
    static const std::vector<Renderer*>& Live();

private:
    static std::vector<Renderer*>& LiveList();
};

}  // namespace eng
