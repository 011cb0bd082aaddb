/*
 * Draws text as a sprite: the string is rasterised at the pixel height it has on screen, and the
 * resulting texture is scaled back to world units and submitted to the render queue.
 */
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"

namespace eng {

void TextRenderer::Draw(RenderContext& context) {
    if (text.empty() || !font) return;
    const Vec2 scale = transform().lossyScale();
    const float worldHeight = fontSize * std::fabs(scale.y);
    // With a world height of 0.5 and 100 pixels per unit this is 50. Smaller text stops at 4 and
    // unitsPerPixel shrinks the quad instead.
    const int pointSize = std::max(4, int(std::lround(worldHeight * context.camera.PixelsPerUnit())));
    TextRequest request;
    request.fontPath = font.filePath;
    request.pointSize = pointSize;
    request.text = text;
    request.color = {color.r, color.g, color.b, 1};
    request.align = alignment;
    const Texture* texture = context.fonts.GetText(request);
    if (!texture || texture->height <= 0) return;
    SpriteDraw draw;
    draw.tex = texture;
    draw.position = transform().position().xy();
    const float unitsPerPixel = worldHeight / float(pointSize);
    draw.size = {float(texture->width) * unitsPerPixel, float(texture->height) * unitsPerPixel};
    draw.pivot = {alignment == TextAlign::Left ? 0.0f : (alignment == TextAlign::Right ? 1.0f : 0.5f), 0.5f};
    draw.rotationDeg = transform().rotation();
    // The raster already holds the text's colours, so white leaves them alone and only alpha is
    // applied here.
    draw.color = {1, 1, 1, color.a};
    draw.sortingLayer = sortingLayer.index;
    draw.order = sortingOrder;
    context.queue.Submit(draw);
}

}  // namespace eng
