#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A stretch of text in one colour.
struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits `<color=green>Key</color>` markup into runs. Colours are a basic
// name (white, black, red, green, blue, yellow, cyan, magenta, grey/gray,
// orange, lime, purple; any case), #RRGGBB or #RRGGBBAA; a name or #RRGGBB
// keeps the base colour's alpha. Tags nest. A tag that is unknown, has a bad
// colour or is never closed (and a stray </color>) is kept as plain text.
// Adjacent runs of one colour are merged; empty text gives no runs.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base);

// A colour as written inside a tag: a name or #RRGGBB[AA]. `base` gives the
// alpha for the forms without one.
std::optional<Color> ParseMarkupColor(std::string_view value, Color base);

}  // namespace eng
