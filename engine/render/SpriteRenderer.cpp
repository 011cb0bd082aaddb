/*
 * Builds one draw from the sprite, its fields and the object's transform, and queues it for the
 * later flush.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace eng {

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite) return;
    // Both sides must be positive to override: a size of (2, 0) falls back to the sprite's own
    // size entirely.
    const Vec2 base = (size.x > 0 && size.y > 0) ? size : sprite.size;
    const Vec2 scale = transform().lossyScale();
    SpriteDraw draw;
    draw.svgPath = sprite.filePath;
    draw.slot = &texture_;
    draw.position = transform().position().xy();
    draw.size = {base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
    draw.pivot = pivot;
    draw.rotationDeg = transform().rotation();
    // A negative scale mirrors the picture, as the character's facing needs.
    draw.flipX = flipX != (scale.x < 0);
    // Two flips cancel: flipY set with a scale of -1 draws upright.
    draw.flipY = flipY != (scale.y < 0);
    draw.color = color;
    draw.sortingLayer = sortingLayer.index;
    draw.order = sortingOrder;
    ApplyMaskAndGroup({&draw, 1});
    context.queue.Submit(draw);
}

}  // namespace eng
