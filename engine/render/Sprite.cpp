/*
 * Turns asset and layer names in scene data into the values renderers use, checking each name
 * against the content as it is read, so drawing needs no lookup by name.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SvgSize.h"
#include "engine/scene/AssetLibrary.h"

namespace eng {

void FieldIO<Sprite>::Read(const Json& j, Sprite& out, ReadContext& ctx) {
    // Cleared first, so a JSON null leaves an empty sprite that tests false instead of the old
    // value.
    out = {};
    if (j.is_null()) return;
    const std::string path = ReadAssetPath(j, ctx);
    if (!ctx.assets().Exists(path, ".svg")) ctx.Fail("missing sprite \"" + path + "\" (" + path + ".svg)");
    out.assetPath = path;
    out.filePath = ctx.assets().PathOf(path, ".svg");
    // The size comes from the SVG itself: a picture 250 px wide becomes 2.5 units.
    const SvgDocumentInfo info = ReadSvgSize(out.filePath);
    if (!info.ok) ctx.Fail("sprite \"" + path + "\": " + info.error);
    out.size = {info.width / Sprite::kPixelsPerUnit, info.height / Sprite::kPixelsPerUnit};
}

void FieldIO<Font>::Read(const Json& j, Font& out, ReadContext& ctx) {
    out = {};
    if (j.is_null()) return;
    const std::string path = ReadAssetPath(j, ctx);
    if (!ctx.assets().Exists(path, ".ttf")) ctx.Fail("missing font \"" + path + "\" (" + path + ".ttf)");
    out.assetPath = path;
    out.filePath = ctx.assets().PathOf(path, ".ttf");
}

void FieldIO<SortingLayer>::Read(const Json& j, SortingLayer& out, ReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a sorting layer name, found " + JsonKind(j));
    const int index = ctx.assets().SortingLayerIndex(j.get<std::string>());
    // The lookup reports an unknown name as a negative index.
    if (index < 0) ctx.Fail("unknown sorting layer \"" + j.get<std::string>() + "\"");
    out.index = index;
}

}  // namespace eng
