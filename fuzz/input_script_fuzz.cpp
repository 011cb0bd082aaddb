// The input script reader, with the game's rules: any text gives steps
// within the rules or an error with a line number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "engine/input/InputScript.h"
#include "game/ui/PressNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const eng::InputScriptRules rules = [] {
        eng::InputScriptRules r;
        r.pressNames.assign(std::begin(PressNames::kAll), std::end(PressNames::kAll));
        r.windowSize = {1600, 740};
        return r;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::InputScriptError error;
    const std::optional<eng::InputScript> script = eng::InputScript::Parse(text, "fuzz", &error, rules);
    if (!script) {
        if (error.line <= 0) std::abort();
        return 0;
    }
    for (const eng::InputStep& step : script->steps()) {
        if (!std::isfinite(step.vector.x) || !std::isfinite(step.vector.y)) std::abort();
        script->StickAt(step.frame);
    }
    return 0;
}
