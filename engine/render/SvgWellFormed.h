#pragma once
#include <string>
#include <string_view>

namespace eng {

// Whether an SVG text is well-formed XML with one <svg> root: every tag
// closed in order, attributes quoted, comments and declarations ended. The
// rasteriser draws what it can of a broken file without a word, so content
// checks catch it here instead.
class SvgWellFormed {
public:
    // Empty when well-formed, else what is wrong and on which line.
    static std::string Problem(std::string_view text);
};

}  // namespace eng
