/*
 * Draws a string as one textured quad placed inside the element's rectangle. The font size and
 * wrap width are converted to screen pixels to request the texture, then the texture's size is
 * converted back to local units so that QuadFor can scale and turn it like other graphics. The
 * alignment is used twice: for the lines within the texture and for the texture within the
 * rectangle.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace eng {

Vec2 Text::AnchorFraction(TextAnchor anchor) {
    // Relies on the enum's order, three per row from the top: LowerCenter is 7, so column 1 and
    // row 2 give (0.5, 0).
    const int index = int(anchor);
    return {float(index % 3) * 0.5f, 1.0f - float(index / 3) * 0.5f};
}

TextAlign Text::HorizontalAlign(TextAnchor anchor) {
    switch (int(anchor) % 3) {
        case 0:
            return TextAlign::Left;
        case 1:
            return TextAlign::Center;
        default:
            return TextAlign::Right;
    }
}

void Text::Draw(RenderContext& context, const UiNode& node, int sortingLayer, int sortingOrder) {
    if (text.empty() || !font || fontSize <= 0) return;
    const float unitsToPixelsY = Vec2{node.toScreen.c, node.toScreen.d}.Length();
    const float unitsToPixelsX = Vec2{node.toScreen.a, node.toScreen.b}.Length();
    const int pointSize = std::max(4, int(std::lround(fontSize * unitsToPixelsY)));
    TextRequest request;
    request.fontPath = font.filePath;
    request.pointSize = pointSize;
    request.text = text;
    // Opaque here; the fade is applied to the quad, so changing alpha leaves the text request as
    // it was.
    request.color = {color.r, color.g, color.b, 1};
    request.align = HorizontalAlign(alignment);
    request.wrapWidth = std::max(0, int(std::floor(node.rect.size.x * unitsToPixelsX)));
    const Texture* texture = context.fonts.GetText(request);
    if (!texture || texture->width <= 0 || texture->height <= 0) return;

    // The text's own rectangle in local units, placed at the alignment point.
    const float unitsPerPixel = fontSize / float(pointSize);
    // At fontSize 36 and 1.5 pixels per unit the point size is 54, so a texture 300 pixels wide
    // covers 200 units.
    const Vec2 size{float(texture->width) * unitsPerPixel, float(texture->height) * unitsPerPixel};
    const Vec2 fraction = AnchorFraction(alignment);
    const Vec2 at = node.rect.PointAt(fraction);
    const UiRect local{{at.x - size.x * fraction.x, at.y - size.y * fraction.y}, size};

    ScreenDraw draw = QuadFor(node, local);
    draw.tex = texture;
    // White, because the request already carried the text's colour.
    draw.color = {1, 1, 1, color.a * node.alpha};
    draw.sortingLayer = sortingLayer;
    draw.order = sortingOrder;
    if (draw.color.a > 0) context.queue.Submit(draw);
}

}  // namespace eng
