#pragma once
#include <cstddef>
#include <string>

#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureStore.h"

namespace eng {

class AssetLibrary;

// How much memory the art may take, from settings/render.json:
//   { "textureBudgetMiB": 48, "spareTextureBudgetMiB": 12,
//     "atlasPageSide": 1536, "atlasPages": 2 }
// The texture budget bounds every SVG raster together; the spare budget is
// the part that textures no renderer holds (a room switched off) may keep,
// so stepping back a room does not rasterise it again. A missing file keeps
// the defaults below; a missing, wrong or out-of-range value keeps its
// default and warns, naming the file and the key.
struct RenderSettings {
    static constexpr const char* kAsset = "settings/render";

    size_t textureBudgetBytes = TextureStore::kDefaultBudgetBytes;
    size_t spareTextureBudgetBytes = TextureStore::kDefaultSpareBudgetBytes;
    int atlasPageSide = TextureAtlas::kDefaultPageSide;
    int atlasPages = TextureAtlas::kDefaultMaxPages;

    static RenderSettings Load(const AssetLibrary& assets);
};

}  // namespace eng
