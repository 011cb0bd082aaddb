/*
 * Turns a JSON list of layer names into a bit mask, one bit per layer index, failing on anything
 * that is not a known name.
 */
#include "engine/scene/LayerMask.h"

#include "engine/scene/AssetLibrary.h"

namespace eng {

void FieldIO<LayerMask>::Read(const Json& j, LayerMask& out, ReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list of layer names, found " + JsonKind(j));
    out.bits = 0;
    for (const Json& name : j) {
        if (!name.is_string()) ctx.Fail("expected layer names, found " + JsonKind(name));
        const int index = ctx.assets().LayerIndex(name.get<std::string>());
        if (index < 0 || index >= 32) ctx.Fail("unknown layer \"" + name.get<std::string>() + "\"");
        // Indices 0 and 3 give 1 | 8 = 9; a repeated name changes nothing.
        out.bits |= 1u << index;
    }
}

}  // namespace eng
