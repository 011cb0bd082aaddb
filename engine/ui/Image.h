#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/TextureSlot.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A picture filling its RectTransform's rectangle, tinted by color; without
// a sprite, a plain rectangle of that colour (panels, dimmers). With
// preserveAspect the sprite keeps its shape inside the rectangle, placed by
// the pivot. raycastTarget makes it take the pointer (even when faded out:
// turn blocksRaycasts off on a CanvasGroup to let the pointer through).
class Image : public Graphic {
public:
    Sprite sprite;
    bool raycastTarget = true;
    bool preserveAspect = false;

    static constexpr auto fields = std::tuple_cat(Graphic::fields, std::tuple{
                                                                       Field{"sprite", &Image::sprite},
                                                                       Field{"raycastTarget", &Image::raycastTarget},
                                                                       Field{"preserveAspect", &Image::preserveAspect},
                                                                   });

    void Draw(RenderContext& context, const UiNode& node, int sortingLayer, int sortingOrder) override;
    bool Raycast(const UiNode& node, Vec2 screenPx) const override;
    // Hidden: its texture may be given up, and is looked up again when it shows.
    void OnDisable() override { texture_.Release(); }

    // The part of a rectangle the sprite covers.
    UiRect DrawnRect(const UiRect& rect, Vec2 pivot) const;

private:
    TextureSlot texture_;
};

}  // namespace eng
