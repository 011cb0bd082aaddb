#pragma once
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Where text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

template <>
struct EnumInfo<TextAnchor> {
    static constexpr std::pair<std::string_view, TextAnchor> values[] = {
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight},
    };
};

// Interface text in its RectTransform's rectangle: wrapped at the
// rectangle's width, placed by alignment, <color=...> markup read (see
// ParseColorMarkup). fontSize is in canvas units, so text scales with the
// canvas; it is rendered at its pixel size and stays crisp. Text never
// takes the pointer.
class Text : public Graphic {
public:
    std::string text;
    Font font;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;

    static constexpr auto fields = std::tuple_cat(Graphic::fields, std::tuple{
                                                                       Field{"text", &Text::text},
                                                                       Field{"font", &Text::font},
                                                                       Field{"fontSize", &Text::fontSize},
                                                                       Field{"alignment", &Text::alignment},
                                                                   });

    void SetText(std::string value) { text = std::move(value); }
    void Draw(RenderContext& context, const UiNode& node, int sortingLayer, int sortingOrder) override;

    // Fractions of the rectangle the alignment names: (0, 1) upper-left.
    static Vec2 AnchorFraction(TextAnchor anchor);
    static TextAlign HorizontalAlign(TextAnchor anchor);
};

}  // namespace eng
