#pragma once
#include <string_view>

namespace eng {

// How deeply a JSON text nests its lists and objects, found without parsing
// it. Readers refuse a text nested past kMax before building anything from
// it, so no recursion over it (loading, printing, comparing) can run out of
// stack.
class JsonDepth {
public:
    static constexpr int kMax = 200;

    // The deepest nesting of [ and { outside strings; malformed text gives
    // what it has so far (the parser then says what is wrong).
    static int Of(std::string_view text);
};

}  // namespace eng
