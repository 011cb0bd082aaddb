#pragma once
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

template <>
struct eng::EnumInfo<eng::TextAlign> {
    static constexpr std::pair<std::string_view, eng::TextAlign> values[] = {
        {"Left", eng::TextAlign::Left}, {"Center", eng::TextAlign::Center}, {"Right", eng::TextAlign::Right}};
};

namespace eng {

// Text in the world: a room number on a door, a label. Rendered at the size
// it has on screen so it stays crisp; <color=...> markup is read.
class TextRenderer : public Renderer {
public:
    std::string text;
    Font font;
    float fontSize = 0.5f;  // world units from line top to bottom
    Color color;
    TextAlign alignment = TextAlign::Center;

    static constexpr auto fields = std::tuple_cat(Renderer::fields, std::tuple{
                                                                        Field{"text", &TextRenderer::text},
                                                                        Field{"font", &TextRenderer::font},
                                                                        Field{"fontSize", &TextRenderer::fontSize},
                                                                        Field{"color", &TextRenderer::color},
                                                                        Field{"alignment", &TextRenderer::alignment},
                                                                    });

    void SetText(std::string value) { text = std::move(value); }
    void Draw(RenderContext& context) override;
};

}  // namespace eng
