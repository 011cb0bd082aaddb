#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/SvgSize.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TextureSlot.h"
#include "engine/render/TextureStore.h"

struct SDL_Surface;

namespace eng {

class Executor;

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
//
// Every raster is made by one rule, fixed by the document and the raster's
// size: in the bands of SvgBands when it can be cut and is taller than one
// band, whole otherwise. So a picture is the same whether it is made ahead,
// by a frame, on one worker or many, or on the frame itself.
//
// With art workers, art can be asked for ahead (Prefetch, MakeAhead): its
// pieces (bands, or the whole raster) go into one queue that every worker
// takes from, and finished rasters become textures on the main thread, a few
// per frame, so the frame that first shows the art finds it made. A frame
// that needs art still on its way waits only for that: it moves its pieces to
// the front of the queue and makes them itself alongside the workers.
class TextureCache {
public:
    static constexpr int kMinQuantisedSide = 16;
    static constexpr int kMaxTextureSide = 4096;

    // Prefetched rasters on their way at once: a few rooms' worth, so a
    // frame that turns out to need other art waits behind little.
    static constexpr int kMaxInFlight = 8;

    explicit TextureCache(RenderBackend& backend, size_t budgetBytes = TextureStore::kDefaultBudgetBytes);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Where art is rasterised off the frame; none turns prefetching and
    // making ahead off (the frame then makes its art itself, the same way).
    // Prefetching, which runs while a room plays, takes turns on the first
    // `prefetchWorkers` only, so it leaves cores to the frame; the rest is
    // spread over all. They must outlive the cache's use of them.
    void SetArtWorkers(std::vector<Executor*> workers, size_t prefetchWorkers = SIZE_MAX) {
        workers_ = std::move(workers);
        prefetchWorkers_ = std::max<size_t>(1, std::min(prefetchWorkers, workers_.size()));
    }
    // Starts rasterising what GetSvg would give for this size, unless it is
    // made, on its way, broken or too many prefetched are on their way already.
    void Prefetch(std::string_view path, int pixelW, int pixelH);
    // Makes textures of up to `count` finished prefetched rasters, in the
    // order they were asked for (main thread; never waits).
    int UploadReady(int count);
    // Rasters on their way or made and not yet taken, made ahead or not.
    size_t InFlight() const { return jobs_.size(); }

    // Notes a raster the coming draws need, unless it is made, broken or on its way.
    void Want(std::string_view path, int pixelW, int pixelH);
    // Makes what Want noted, over the workers and the main thread together,
    // and waits for it (a frame that finds many rasters missing: start-up, a
    // scene's first frame).
    void MakeWanted();
    size_t WantedCount() const { return wanted_.size(); }
    // Starts making, on the workers and without waiting, what a draw of this
    // size will want, unless it is made, broken or on its way: art known to
    // come on screen soon, made while something else shows.
    void MakeAhead(std::string_view path, int pixelW, int pixelH);
    // Takes in what the workers finished (never waits).
    void CollectAhead();
    // Uploads up to `count` bands of the large rasters made ahead or
    // prefetched whose bands have come in, so the frame that takes such a
    // raster in has little left to copy (main thread; never waits).
    int UploadBands(int count);
    // Waits for that raster made ahead, making its queued pieces here beside
    // the workers, and uploads it; never starts one. Nullptr if none is on its way.
    const Texture* FinishAhead(std::string_view path, int pixelW, int pixelH);
    // Opens the first atlas page now, if none is open: a page is a large texture to
    // make, better made before the first frame than in it.
    void OpenAtlasPage();
    // Art made ahead is uploaded by name, in the order the caller keeps
    // (UploadReady leaves it), so the atlas is laid out the same whenever it
    // comes in; a draw that wants it first waits for it and uploads it.
    enum class Ahead { Uploaded, OnItsWay, Skipped };
    // Uploads that raster if it has come in; Skipped when there is none to wait
    // for (made already, broken, or never asked for).
    Ahead UploadAhead(std::string_view path, int pixelW, int pixelH);
    // False when that raster is sure to keep a texture of its own (too large
    // for the atlas, or there is none); rasters near the limit count as may.
    bool MayGoInAtlas(std::string_view path, int pixelW, int pixelH);

    // A texture covering pixelW x pixelH on screen; nullptr on failure or a
    // size of zero. Valid until evicted: ask again each frame.
    const Texture* GetSvg(std::string_view path, int pixelW, int pixelH);
    // The texture if it is made already (never rasterises); nullptr otherwise.
    const Texture* Find(std::string_view path, int pixelW, int pixelH);
    // Find and GetSvg for a renderer's slot: the slot's texture while it is
    // made and the file and size are the same, else looked up, the slot
    // then keeping the new handle.
    const Texture* Find(TextureSlot& slot, std::string_view path, int pixelW, int pixelH);
    const Texture* GetSvg(TextureSlot& slot, std::string_view path, int pixelW, int pixelH);
    // Spares the textures renderers released since the last call, and gives
    // up those not drawn this frame beyond the spare budget (after the frame's draws).
    void TrimReleased();

    // The file's intrinsic size, read once per path (warns once on failure).
    const SvgDocumentInfo& SvgSize(std::string_view path);

    // The raster side for a wanted side, by the rule above.
    static int QuantiseSize(int pixels);

    size_t BytesUsed() const { return store_.BytesUsed(); }
    size_t Count() const { return store_.Count(); }
    size_t SpareBytes() const { return store_.SpareBytes(); }
    const TextureStore& store() const { return store_; }
    // Nullptr on the null backend.
    const TextureAtlas* atlas() const { return atlas_.get(); }
    void Clear() { store_.Clear(); }
    // The whole budget and the part of it textures no renderer holds may keep.
    void SetBudgets(size_t budgetBytes, size_t spareBudgetBytes) { store_.SetBudgets(budgetBytes, spareBudgetBytes); }
    // Atlas page side and count; only before the first picture is placed.
    void SetAtlasPages(int pageSide, int maxPages);

private:
    struct ArtJob;
    struct ArtQueue;

    // The raster width and store key (in key_, path in path_) for a wanted
    // size; false when there is nothing to draw.
    bool KeyFor(std::string_view path, int pixelW, int pixelH);
    // Makes key_'s raster on the frame (waiting for it if it is on its way).
    const Texture* Rasterise(int rasterWidth);
    // The slot's texture if it still stands for this file and size.
    const Texture* FromSlot(TextureSlot& slot, std::string_view path, int pixelW, int pixelH);
    void Keep(TextureSlot& slot, std::string_view path, int pixelW, int pixelH);
    // Who asks for a raster: a frame that waits for it, or art asked for before it is drawn.
    enum class Asked { ByTheFrame, Prefetched, Ahead };
    // Queues key_'s raster in its pieces and hands them to the first `spread`
    // workers; the job stays in jobs_ until taken.
    ArtJob& Start(int rasterWidth, Asked asked, size_t spread = SIZE_MAX);
    // The job of key_ on its way; nullptr if there is none.
    ArtJob* JobFor() const;
    // Makes the jobs' pieces still queued on this thread and waits for the
    // rest, uploading their bands as they come in.
    void Finish(const std::vector<ArtJob*>& jobs);
    // Uploads the bands of the job that have come in and are not up yet,
    // at most `count`; how many went up.
    int UploadBandsOf(ArtJob& job, int count);
    // The job's texture, its last bands uploaded, in the store; nullptr if it cannot be made.
    const Texture* FinishBands(ArtJob& job, SDL_Surface* surface);
    // The job's texture (main thread, the job done), out of jobs_; nullptr if it could not be made.
    const Texture* Deliver(ArtJob& job);
    // Takes ownership of the surface; nullptr and a warning if it cannot be made a texture.
    const Texture* Upload(const std::string& key, const std::string& path, SDL_Surface* surface);

    RenderBackend& backend_;
    // Before the store: its entries give their atlas places back as it goes.
    std::unique_ptr<TextureAtlas> atlas_;
    TextureStore store_;
    std::unordered_map<std::string, SvgDocumentInfo> sizes_;  // failures too: one warning each
    std::unordered_set<std::string> brokenPaths_;             // could not be rasterised
    // Reused so that steady-state lookups do not allocate.
    std::string path_;
    std::string key_;
    int maxSide_ = kMaxTextureSide;
    // The renderer takes rasters' own format as it is, so a texture can be
    // filled a band at a time and come out as one uploaded whole.
    bool bandsUpload_ = false;
    int rasterWidth_ = 0;  // KeyFor's last result
    std::vector<Executor*> workers_;
    size_t prefetchWorkers_ = 1;
    size_t nextWorker_ = 0;
    std::shared_ptr<ArtQueue> queue_;
    std::vector<std::shared_ptr<ArtJob>> jobs_;  // on their way or finished, in the order asked for
    struct Wanted {
        std::string key;
        std::string path;
        int rasterWidth = 0;
    };
    std::vector<Wanted> wanted_;
    std::shared_ptr<ReleasedTextures> released_ = std::make_shared<ReleasedTextures>();
};

}  // namespace eng
