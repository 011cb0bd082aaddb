#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureStore.h"

namespace eng {

class AssetLibrary;

// How much memory the art may take, from settings/render.json:
//   { "textureBudgetMiB": 48, "spareTextureBudgetMiB": 12,
//     "budgetPictureWidth": 1600, "budgetPictureHeight": 740,
//     "atlasPageSide": 1536, "atlasPages": 2 }
// The texture budget bounds every SVG raster together; the spare budget is
// the part that textures no renderer holds (a room switched off) may keep,
// so stepping back a room does not rasterise it again. Both are for a
// picture of the budget picture's size: art is rasterised at the pixels it
// is drawn at, so a larger picture (a phone's screen, full screen) gets
// budgets grown by its area, or the room in view would not fit and its art
// would be made again every frame. A missing file keeps
// the defaults below; a missing, wrong or out-of-range value keeps its
// default and warns, naming the file and the key.
//
// "artWorkers" is how many threads rasterise art off the frame (and beside
// it, when a frame must wait for art): more finish a waited-for raster
// sooner; a phone has 4 to 8 cores. "prefetchWorkers" of them make the next
// rooms' art while a room plays, so the frame keeps cores of its own.
//
// "startArt" is the art the first picture after the loading screen draws,
// with the raster width of each at a screen `screenHeight` px high (other
// heights scale it), in the order that picture first draws them:
//   "startArt": { "screenHeight": 740, "sprites": [["sprites/rooms/start", 1723], ...] }
// It is rasterised on the workers while the loading screen shows. Art listed
// but not drawn costs the work and the memory only; art drawn but not listed
// is made on its first frame as before. "loadingArt", of the same shape, is
// the loading screen's own: made while start-up goes on, before the first frame.
// "standbyArt", of the same shape again, is art of rooms the character
// reaches without walking up to them (a trap door's), so it is never near
// the screen before it is on it: made once the start art is in, and kept as
// rasters until it is drawn.
struct RenderSettings {
    static constexpr const char* kAsset = "settings/render";

    size_t textureBudgetBytes = TextureStore::kDefaultBudgetBytes;
    size_t spareTextureBudgetBytes = TextureStore::kDefaultSpareBudgetBytes;
    int budgetPictureWidth = 1600;
    int budgetPictureHeight = 740;
    int atlasPageSide = TextureAtlas::kDefaultPageSide;
    int atlasPages = TextureAtlas::kDefaultMaxPages;
    int artWorkers = 4;
    int prefetchWorkers = 2;
    struct StartArt {
        std::string sprite;  // asset name, without ".svg"
        int rasterWidth = 0;
    };
    std::vector<StartArt> startArt;
    int startArtScreenHeight = 0;
    std::vector<StartArt> loadingArt;
    int loadingArtScreenHeight = 0;
    std::vector<StartArt> standbyArt;
    int standbyArtScreenHeight = 0;

    static RenderSettings Load(const AssetLibrary& assets);
    // The budgets for a picture of width x height pixels: never less than the budget picture's.
    size_t TextureBudgetFor(int width, int height) const { return Scaled(textureBudgetBytes, width, height); }
    size_t SpareTextureBudgetFor(int width, int height) const { return Scaled(spareTextureBudgetBytes, width, height); }

private:
    size_t Scaled(size_t bytes, int width, int height) const;
};

}  // namespace eng
