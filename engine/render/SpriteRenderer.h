/*
 * Describes a renderer that shows one sprite and keeps a texture slot between frames, so that the
 * art found for one draw can serve the next until the renderer is disabled.
 */
#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureSlot.h"

namespace eng {

// Draws a sprite at its object's place, scaled by the object's scale.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size;  // world units; zero means the sprite's own size

    // Joins the base's fields to these, so sorting layer, order and mask interaction stay part of
    // this component's field list.
    static constexpr auto fields = std::tuple_cat(Renderer::fields, std::tuple{
                                                                        Field{"sprite", &SpriteRenderer::sprite},
                                                                        Field{"color", &SpriteRenderer::color},
                                                                        Field{"flipX", &SpriteRenderer::flipX},
                                                                        Field{"flipY", &SpriteRenderer::flipY},
                                                                        Field{"pivot", &SpriteRenderer::pivot},
                                                                        Field{"size", &SpriteRenderer::size},
                                                                    });

    void Draw(RenderContext& context) override;
    // Renderer::OnDisable calls this; the next Draw hands the same slot to the queue again.
    void ReleaseTextures() override { texture_.Release(); }

private:
    // Each queued draw carries this slot's address, so the renderer must stay alive and in place
    // until the queue is flushed.
    TextureSlot texture_;
};

}  // namespace eng
