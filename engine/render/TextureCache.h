#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/RenderBackend.h"
#include "engine/render/SvgSize.h"
#include "engine/render/TextureStore.h"

namespace eng {

// SVG art rasterised at the size it is drawn on screen, kept as textures.
//
// Sizes are quantised so that a sprite whose size drifts (depth scaling, a
// tween) does not rasterise again every frame: the raster width is rounded
// up to the next rung of a ladder of twelve steps per doubling (each rung
// about 5.9% above the last, starting at 16 px; below 16 px sizes are exact),
// and capped at kMaxTextureSide (or less, if the renderer says so). The height follows the SVG's own shape, so
// one rung makes one texture; the draw stretches it to the exact size.
//
// With the null backend nothing is rasterised, but every file's size is
// still read, so headless runs find missing and broken art.
//
// A missing or broken file logs one warning naming it and yields nullptr
// (the sprite draws nothing). The backend must outlive the cache. Ask for
// textures after the backend's BeginFrame, so they count as this frame's.
class TextureCache {
public:
    static constexpr int kMinQuantisedSide = 16;
    static constexpr int kMaxTextureSide = 4096;

    explicit TextureCache(RenderBackend& backend, size_t budgetBytes = TextureStore::kDefaultBudgetBytes);

    // A texture covering pixelW x pixelH on screen; nullptr on failure or a
    // size of zero. Valid until evicted: ask again each frame.
    const Texture* GetSvg(std::string_view path, int pixelW, int pixelH);

    // The file's intrinsic size, read once per path (warns once on failure).
    const SvgDocumentInfo& SvgSize(std::string_view path);

    // The raster side for a wanted side, by the rule above.
    static int QuantiseSize(int pixels);

    size_t BytesUsed() const { return store_.BytesUsed(); }
    size_t Count() const { return store_.Count(); }
    void Clear() { store_.Clear(); }

private:
    const Texture* Rasterise(int rasterWidth);

    RenderBackend& backend_;
    TextureStore store_;
    std::unordered_map<std::string, SvgDocumentInfo> sizes_;  // failures too: one warning each
    std::unordered_set<std::string> brokenPaths_;             // could not be rasterised
    // Reused so that steady-state lookups do not allocate.
    std::string path_;
    std::string key_;
    int maxSide_ = kMaxTextureSide;
};

}  // namespace eng
