/*
 * Turns SVG files into textures close to the size they are drawn at, and keeps them under a key of
 * path and raster width. A request first goes through KeyFor, which leaves path_, key_ and
 * rasterWidth_ for the steps after it. If the store has no such texture, Start reads the file and
 * queues the raster in pieces, which worker threads and a waiting caller make between them. Finish
 * waits for the pieces, and Deliver moves the result into the atlas or a texture of its own and
 * then into the store. Textures are made and uploaded on the main thread; workers touch only the
 * queue and their job's pixels.
 */
#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/SvgBands.h"
#include "engine/services/Executor.h"

namespace eng {
namespace {

// Twelve steps per doubling put neighbouring raster sizes about 6% apart.
constexpr int kRungsPerDoubling = 12;
#ifdef __EMSCRIPTEN__
constexpr bool kAheadOnWorkers = false;  // the workers take turns on the main thread there,
                                         // so art made ahead would be made inside a frame
#else
constexpr bool kAheadOnWorkers = true;
#endif

// A height of 0 lets the height follow from the width and the SVG's shape. The stream only borrows
// the string's bytes, and the caller owns the surface, which is null on failure.
SDL_Surface* RasteriseText(const std::string& svg, int rasterWidth) {
    SDL_RWops* memory = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* surface = memory ? IMG_LoadSizedSVG_RW(memory, rasterWidth, 0) : nullptr;
    if (memory) SDL_RWclose(memory);
    return surface;
}

// Rung 0 is kMinQuantisedSide and rung 12 is twice that. The 1e-6 keeps a floating-point result a
// hair above a whole number from being rounded up to the next one.
int RungValue(int rung) {
    return int(std::ceil(TextureCache::kMinQuantisedSide * std::exp2(double(rung) / kRungsPerDoubling) - 1e-6));
}

void AppendInt(std::string& out, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

}  // namespace

// One raster on its way: whole, or in the fixed bands of SvgBands, each
// piece made by whichever thread takes it from the queue.
struct TextureCache::ArtJob {
    std::string key;
    std::string path;
    std::string svg;
    int rasterWidth = 0;
    bool ahead = false;  // MakeAhead's: uploaded by UploadAhead or a draw
    SvgBands::Size size;
    int pieces = 1;
    // Starts at 0, so a job whose file could not be read counts as done at once.
    std::atomic<int> left{0};  // pieces not finished; lowered under the queue's lock
    std::atomic<bool> failed{false};
    // Belongs to the job until Deliver takes it out; the destructor frees it if that did not
    // happen.
    SDL_Surface* surface = nullptr;
    // A raster that keeps a texture of its own goes up band by band as the
    // bands come in (main thread), into `texture`; the cache frees it.
    bool inBands = false;
    // Set by the thread that made the band, while bandUp is touched by the main thread alone.
    std::unique_ptr<std::atomic<bool>[]> bandMade;
    std::vector<char> bandUp;
    SDL_Texture* texture = nullptr;

    bool Banded() const { return pieces > 1; }
    // The acquire pairs with the release in ArtQueue::Run, so a thread that sees 0 also sees the
    // pixels.
    bool Done() const { return left.load(std::memory_order_acquire) == 0; }
    bool BandWaiting() const {
        // After a failure the raster is made again whole, so its bands are not worth uploading.
        if (!inBands || failed.load(std::memory_order_relaxed)) return false;
        for (int band = 0; band < pieces; ++band) {
            if (!bandUp[size_t(band)] && bandMade[size_t(band)].load(std::memory_order_acquire)) return true;
        }
        return false;
    }
    void Make(int piece) {
        if (!Banded()) {
            surface = RasteriseText(svg, rasterWidth);
            return;
        }
        // Made by the first band that gets there, so clearing it costs the frame nothing.
        std::call_once(made_, [this] {
            surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
        });
        // Bands cover separate rows, so threads can write to one surface without a lock. If
        // kBandRows were 128, a raster 300 high would have a last band starting at row 256 with 44
        // rows.
        const int first = piece * SvgBands::kBandRows;
        const int rows = std::min(SvgBands::kBandRows, size.height - first);
        if (!SvgBands::RasteriseInto(svg, rasterWidth, first, rows, surface)) failed = true;
        // Stored after the pixels are written, so whoever reads true may read those rows.
        if (bandMade) bandMade[size_t(piece)].store(true, std::memory_order_release);
    }
    ~ArtJob() {
        if (surface) SDL_FreeSurface(surface);
    }

private:
    std::once_flag made_;
};

// The pieces no thread has taken yet. Each worker is posted one turn per
// piece, so every piece is made even when the main thread took some itself.
struct TextureCache::ArtQueue {
    struct Piece {
        std::shared_ptr<ArtJob> job;
        int index = 0;
    };
    // Guards the pieces, and is also held while a job's count is lowered.
    std::mutex mutex;
    std::condition_variable finished;
    std::deque<Piece> pieces;

    void RunNext() {
        Piece piece;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // Normal when the main thread has taken the piece this turn was posted for.
            if (pieces.empty()) return;
            piece = std::move(pieces.front());
            pieces.pop_front();
        }
        Run(piece);
    }
    void Run(const Piece& piece) {
        piece.job->Make(piece.index);
        {
            // Finish checks the count under this mutex before it sleeps. Without the lock the last
            // piece could finish between the check and the wait, and the wake-up would be missed.
            std::lock_guard<std::mutex> lock(mutex);
            piece.job->left.fetch_sub(1, std::memory_order_acq_rel);
        }
        finished.notify_all();
    }
};

TextureCache::TextureCache(RenderBackend& backend, size_t budgetBytes)
    : backend_(backend), store_(budgetBytes), queue_(std::make_shared<ArtQueue>()) {
    SDL_RendererInfo info{};
    if (backend.Sdl() && SDL_GetRendererInfo(backend.Sdl(), &info) == 0) {
        if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
        if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
        // Bands are uploaded as raw RGBA32 rows, so this way is used only when the renderer lists
        // that format.
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            bandsUpload_ = bandsUpload_ || info.texture_formats[i] == SDL_PIXELFORMAT_RGBA32;
    }
    SetAtlasPages(TextureAtlas::kDefaultPageSide, TextureAtlas::kDefaultMaxPages);
}

void TextureCache::SetAtlasPages(int pageSide, int maxPages) {
    // Textures already placed point into the pages, so the atlas cannot be replaced once it holds
    // pixels.
    if (atlas_ && atlas_->PageCount() > 0) return;
    // The store lets go of the old atlas before it is destroyed.
    store_.SetAtlas(nullptr);
    atlas_.reset();
    // A renderer that cannot hold a page draws every raster from a texture of its own.
    if (backend_.Sdl() && maxPages > 0 && maxSide_ >= pageSide) {
        atlas_ = std::make_unique<TextureAtlas>(backend_.Sdl(), pageSide, maxPages);
        store_.SetAtlas(atlas_.get());
    }
}

// Rounds up so the raster is not smaller than asked, short of the upper limit. Sizes up to
// kMinQuantisedSide stay exact, with 1 as the least.
int TextureCache::QuantiseSize(int pixels) {
    if (pixels <= kMinQuantisedSide) return std::max(pixels, 1);
    if (pixels >= kMaxTextureSide) return kMaxTextureSide;
    // The floor may land one rung low, and the loop climbs until the size is covered. If the
    // minimum were 32, 40 pixels would start at rung 3, which gives 39, and end at rung 4, which
    // gives 41.
    int rung = int(std::floor(kRungsPerDoubling * std::log2(double(pixels) / kMinQuantisedSide)));
    while (RungValue(rung) < pixels)
        ++rung;
    return std::min(RungValue(rung), kMaxTextureSide);
}

// Leaves the path in path_, which callers go on to use. A failed read is stored too, so later
// calls find it without reading the file or warning again.
const SvgDocumentInfo& TextureCache::SvgSize(std::string_view path) {
    path_.assign(path);
    auto found = sizes_.find(path_);
    if (found != sizes_.end()) return found->second;
    SvgDocumentInfo info = ReadSvgSize(path_);
    if (!info.ok) Log::Warn("sprite art " + info.error);
    return sizes_.emplace(path_, std::move(info)).first->second;
}

// Pieces no thread took are dropped; those being made finish and free their job.
TextureCache::~TextureCache() {
    std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->pieces.clear();
    // A job's last reference may be dropped on a worker, and its destructor frees only the
    // surface, so band textures are destroyed here.
    for (const std::shared_ptr<ArtJob>& job : jobs_) {
        if (job->texture) SDL_DestroyTexture(job->texture);
    }
}

// Fills path_, key_ and rasterWidth_ for the request. Sizes that round to the same width share a
// key, and so one texture.
bool TextureCache::KeyFor(std::string_view path, int pixelW, int pixelH) {
    if (pixelW <= 0 || pixelH <= 0) return false;
    const SvgDocumentInfo& info = SvgSize(path);  // also fills path_
    if (!info.ok) return false;
    // The rasteriser keeps the SVG's shape, so pick the width that covers
    // the wanted rectangle on both axes.
    const double scale = std::max(pixelW / double(info.width), pixelH / double(info.height));
    const int wantedWidth = int(std::ceil(info.width * scale - 1e-3));
    int rasterWidth = std::min(QuantiseSize(wantedWidth), maxSide_);
    // Tall art can pass the limit in height alone. With a limit of 2048, a 100 x 400 SVG at width
    // 1024 would be 4096 high, so the width drops to 512.
    const double heightAtWidth = rasterWidth * double(info.height) / info.width;
    if (heightAtWidth > maxSide_) rasterWidth = std::max(1, int(maxSide_ * double(info.width) / info.height));

    key_.assign(path_);
    key_ += '\n';
    AppendInt(key_, rasterWidth);
    rasterWidth_ = rasterWidth;
    return true;
}

const Texture* TextureCache::GetSvg(std::string_view path, int pixelW, int pixelH) {
    if (!KeyFor(path, pixelW, pixelH)) return nullptr;
    if (const Texture* cached = store_.Find(key_, backend_.FrameIndex())) return cached;
    // A path that failed once is not tried again, at this or another size; textures it already has
    // in the store are still found above.
    if (brokenPaths_.count(path_)) return nullptr;
    return Rasterise(rasterWidth_);
}

// Compares with key_, so KeyFor must have run for the same request.
TextureCache::ArtJob* TextureCache::JobFor() const {
    for (const std::shared_ptr<ArtJob>& job : jobs_) {
        if (job->key == key_) return job.get();
    }
    return nullptr;
}

// Takes the key and path from key_ and path_, which the caller must have set. The job is added to
// jobs_ even when the file cannot be read, because Deliver looks it up there.
TextureCache::ArtJob& TextureCache::Start(int rasterWidth, Asked asked, size_t spread) {
    auto job = std::make_shared<ArtJob>();
    job->key = key_;
    job->path = path_;
    job->rasterWidth = rasterWidth;
    job->ahead = asked == Asked::Ahead;
    SDL_RWops* file = SDL_RWFromFile(path_.c_str(), "rb");
    size_t bytes = 0;
    void* text = file ? SDL_LoadFile_RW(file, &bytes, 1) : nullptr;
    jobs_.push_back(job);
    if (!text) return *job;  // done, with nothing made: Deliver reports it
    job->svg.assign(static_cast<const char*>(text), bytes);
    SDL_free(text);
    job->size = SvgBands::RasterSize(job->svg, rasterWidth);
    // Without a known raster size the job is a single piece, rasterised whole.
    job->pieces = job->size.width > 0 ? SvgBands::BandCount(job->size.height) : 1;
    job->left = job->pieces;
    // What a frame waits for goes up when it is done; what comes ahead, a band at a time.
    const bool ownTexture = !(atlas_ && TextureAtlas::Fits(job->size.width, job->size.height));
    // Art bound for the atlas stays out of this, since Place copies from a finished surface.
    if (bandsUpload_ && job->Banded() && ownTexture && asked != Asked::ByTheFrame) {
        job->inBands = true;
        job->bandMade = std::make_unique<std::atomic<bool>[]>(size_t(job->pieces));
        job->bandUp.assign(size_t(job->pieces), 0);
    }
    {
        // The pieces go in before any turn is posted, so a worker that starts at once finds them.
        std::lock_guard<std::mutex> lock(queue_->mutex);
        for (int piece = 0; piece < job->pieces; ++piece)
            queue_->pieces.push_back({job, piece});
    }
    // Only the first `spread` workers get turns. With a spread of 2 and five pieces, turns
    // alternate between workers 0 and 1. With no workers the pieces wait until Finish makes them
    // itself.
    const size_t reach = std::min(spread, workers_.size());
    for (int piece = 0; piece < job->pieces && reach > 0; ++piece)
        workers_[nextWorker_++ % reach]->Post([queue = queue_] { queue->RunNext(); });
    return *job;
}

// Blocks until all the given jobs are done. The calling thread makes pieces as well, so this ends
// even without workers.
void TextureCache::Finish(const std::vector<ArtJob*>& jobs) {
    auto ours = [&jobs](const ArtQueue::Piece& piece) {
        return std::find(jobs.begin(), jobs.end(), piece.job.get()) != jobs.end();
    };
    auto allDone = [&jobs] { return std::all_of(jobs.begin(), jobs.end(), [](ArtJob* job) { return job->Done(); }); };
    ArtQueue& queue = *queue_;
    std::unique_lock<std::mutex> lock(queue.mutex);
    // The workers take these next, art ahead waiting behind them; those that
    // prefetching leaves alone get turns for them too.
    const auto queued = std::stable_partition(queue.pieces.begin(), queue.pieces.end(), ours) - queue.pieces.begin();
    lock.unlock();
    // At most one extra turn per queued piece. A turn that comes too late finds nothing to do and
    // returns.
    for (size_t i = prefetchWorkers_; i < workers_.size() && long(i - prefetchWorkers_) < long(queued); ++i)
        workers_[i]->Post([queue = queue_] { queue->RunNext(); });
    lock.lock();
    while (!allDone()) {
        // The partition put our pieces first and workers take from the front, so looking at the
        // front piece is enough.
        if (!queue.pieces.empty() && ours(queue.pieces.front())) {
            const ArtQueue::Piece piece = std::move(queue.pieces.front());
            queue.pieces.pop_front();
            // Run locks the same mutex, so it has to be free here.
            lock.unlock();
            queue.Run(piece);
            lock.lock();
            continue;
        }
        if (std::any_of(jobs.begin(), jobs.end(), [](ArtJob* job) { return job->BandWaiting(); })) {
            lock.unlock();
            for (ArtJob* job : jobs)
                UploadBandsOf(*job, INT32_MAX);
            lock.lock();
            continue;
        }
        // What is left is in the hands of workers. Each finished piece wakes this loop, so a new
        // band can go up while others are still being made.
        queue.finished.wait(lock);
    }
}

// Uploads up to `count` finished bands and returns how many went up. Bands may finish in any
// order, so each is checked for being made and not yet uploaded.
int TextureCache::UploadBandsOf(ArtJob& job, int count) {
    int uploaded = 0;
    for (int band = 0; band < job.pieces && uploaded < count && job.BandWaiting(); ++band) {
        if (job.bandUp[size_t(band)] || !job.bandMade[size_t(band)].load(std::memory_order_acquire)) continue;
        if (!job.texture) {
            job.texture = SDL_CreateTexture(backend_.Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            job.size.width, job.size.height);
            if (!job.texture) {
                // Ends banding for this job; with no texture set, Deliver sends the finished
                // surface through Upload.
                job.inBands = false;  // uploaded whole when done, as other rasters
                return uploaded;
            }
        }
        const int first = band * SvgBands::kBandRows;
        const SDL_Rect rows{0, first, job.size.width, std::min(SvgBands::kBandRows, job.size.height - first)};
        const auto* pixels =
            static_cast<const unsigned char*>(job.surface->pixels) + size_t(first) * size_t(job.surface->pitch);
        SDL_UpdateTexture(job.texture, &rows, pixels, job.surface->pitch);
        job.bandUp[size_t(band)] = 1;
        ++uploaded;
    }
    return uploaded;
}

// The count is shared by the jobs in order: with 4 allowed and 3 used by the first, the next gets
// 1.
int TextureCache::UploadBands(int count) {
    int uploaded = 0;
    for (size_t i = 0; i < jobs_.size() && uploaded < count; ++i)
        uploaded += UploadBandsOf(*jobs_[i], count - uploaded);
    return uploaded;
}

// Takes over the surface and frees it. The job must already have its texture, which passes to the
// store.
const Texture* TextureCache::FinishBands(ArtJob& job, SDL_Surface* surface) {
    job.surface = surface;  // the last bands come from it
    UploadBandsOf(job, INT32_MAX);
    job.surface = nullptr;
    SDL_Texture* texture = job.texture;
    job.texture = nullptr;
    const Texture made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return store_.Insert(job.key, made, backend_.FrameIndex());
}

// The job must be done and still in jobs_. It is removed here, so a caller must not use its
// reference afterwards.
const Texture* TextureCache::Deliver(ArtJob& job) {
    const auto at =
        std::find_if(jobs_.begin(), jobs_.end(), [&job](const std::shared_ptr<ArtJob>& j) { return j.get() == &job; });
    const std::shared_ptr<ArtJob> keep = *at;  // the job lives to the end of this call
    jobs_.erase(at);
    SDL_Surface* surface = job.surface;
    job.surface = nullptr;
    if (job.failed && surface) {
        // A band the rasteriser would not cut: the whole raster, as it makes it.
        SDL_FreeSurface(surface);
        surface = RasteriseText(job.svg, job.rasterWidth);
    }
    // The bands already uploaded are of no use if the raster had to be made again, does not exist,
    // or the store already has this key.
    if (job.texture && (job.failed || !surface || store_.Has(job.key))) {
        SDL_DestroyTexture(job.texture);
        job.texture = nullptr;
    }
    if (!surface) {
        // Remembered by path, so later requests do not start the same failing work.
        brokenPaths_.insert(job.path);
        Log::Warn("sprite art " + job.path + ": cannot rasterise");
        return nullptr;
    }
    if (store_.Has(job.key)) {
        SDL_FreeSurface(surface);
        return store_.Find(job.key, backend_.FrameIndex());
    }
    if (job.texture) return FinishBands(job, surface);
    return Upload(job.key, job.path, surface);
}

void TextureCache::Prefetch(std::string_view path, int pixelW, int pixelH) {
    if (workers_.empty() || !backend_.Sdl()) return;
    // Art made ahead waits for its draw and does not count.
    const auto prefetched = std::count_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return !job->ahead; });
    // Limits how many prefetched rasters wait at once; a refused request is simply dropped.
    if (prefetched >= kMaxInFlight) return;
    if (!KeyFor(path, pixelW, pixelH)) return;
    if (store_.Has(key_) || brokenPaths_.count(path_) || JobFor()) return;
    Start(rasterWidth_, Asked::Prefetched, prefetchWorkers_);
}

// Looks only in the store and starts no work, so null can also mean not made yet.
const Texture* TextureCache::Find(std::string_view path, int pixelW, int pixelH) {
    if (!KeyFor(path, pixelW, pixelH)) return nullptr;
    return store_.Find(key_, backend_.FrameIndex());
}

// The quick way for art drawn again with the same path and size: no key is built. Null sends the
// caller to the ordinary lookup.
const Texture* TextureCache::FromSlot(TextureSlot& slot, std::string_view path, int pixelW, int pixelH) {
    if (!slot.handle_ || slot.pixelW_ != pixelW || slot.pixelH_ != pixelH || slot.path_ != path) return nullptr;
    // A handle from another cache (a render stage made again) names nothing here.
    if (slot.released_.owner_before(released_) || released_.owner_before(slot.released_)) return nullptr;
    return store_.Get(slot.handle_, backend_.FrameIndex());
}

void TextureCache::Keep(TextureSlot& slot, std::string_view path, int pixelW, int pixelH) {
    // key_ is the key of the texture just found or made.
    slot.handle_ = store_.HandleOf(key_);
    if (!slot.handle_) return;
    slot.released_ = released_;
    // Assigned only when it differs, which spares a copy when just the size changed.
    if (slot.path_ != path) slot.path_.assign(path);
    slot.pixelW_ = pixelW;
    slot.pixelH_ = pixelH;
}

const Texture* TextureCache::Find(TextureSlot& slot, std::string_view path, int pixelW, int pixelH) {
    if (const Texture* kept = FromSlot(slot, path, pixelW, pixelH)) return kept;
    const Texture* found = Find(path, pixelW, pixelH);
    if (found) Keep(slot, path, pixelW, pixelH);
    return found;
}

const Texture* TextureCache::GetSvg(TextureSlot& slot, std::string_view path, int pixelW, int pixelH) {
    if (const Texture* kept = FromSlot(slot, path, pixelW, pixelH)) return kept;
    const Texture* made = GetSvg(path, pixelW, pixelH);
    if (made) Keep(slot, path, pixelW, pixelH);
    return made;
}

void TextureCache::TrimReleased() {
    // Marked spare before the trim below, so handles released since the last call are counted in
    // it.
    for (const TextureHandle handle : released_->handles)
        store_.Spare(handle);
    released_->handles.clear();
    store_.TrimSpare(backend_.FrameIndex());
}

// Only notes the request; MakeWanted does the work for all of them together. The same key is noted
// once.
void TextureCache::Want(std::string_view path, int pixelW, int pixelH) {
    if (workers_.empty() || !backend_.Sdl() || !KeyFor(path, pixelW, pixelH)) return;
    if (store_.Has(key_) || brokenPaths_.count(path_) || JobFor()) return;
    for (const Wanted& w : wanted_) {
        if (w.key == key_) return;
    }
    wanted_.push_back(Wanted{key_, path_, rasterWidth_});
}

// The draws that follow find the rasters done and upload them.
void TextureCache::MakeWanted() {
    std::vector<ArtJob*> jobs;
    for (const Wanted& wanted : wanted_) {
        // Start reads these two members, which by now hold whatever request came last.
        key_ = wanted.key;
        path_ = wanted.path;
        jobs.push_back(&Start(wanted.rasterWidth, Asked::ByTheFrame));
    }
    wanted_.clear();
    // Waiting once, after all are started, lets the workers spread over the pieces of every job.
    if (!jobs.empty()) Finish(jobs);
}

void TextureCache::MakeAhead(std::string_view path, int pixelW, int pixelH) {
    if (!kAheadOnWorkers || workers_.empty() || !backend_.Sdl() || !KeyFor(path, pixelW, pixelH)) return;
    if (store_.Has(key_) || brokenPaths_.count(path_) || JobFor()) return;
    Start(rasterWidth_, Asked::Ahead);
}

// Where there are no threads, the workers' turns run here, between frames.
void TextureCache::CollectAhead() {
    if (jobs_.empty()) return;
    for (Executor* worker : workers_)
        worker->Pump();
}

// Returns null if no job is under way for this size; it does not start one. Otherwise it waits for
// the job and uploads it.
const Texture* TextureCache::FinishAhead(std::string_view path, int pixelW, int pixelH) {
    if (!KeyFor(path, pixelW, pixelH)) return nullptr;
    ArtJob* job = JobFor();
    if (!job) return nullptr;
    Finish({job});
    return Deliver(*job);
}

void TextureCache::OpenAtlasPage() {
    if (atlas_) atlas_->OpenFirstPage();
}

// An estimate made before the raster exists. The leeway leans towards yes, as the real size may
// differ by a pixel or so: width 194 passes as 192, while 195 does not.
bool TextureCache::MayGoInAtlas(std::string_view path, int pixelW, int pixelH) {
    if (!atlas_ || !KeyFor(path, pixelW, pixelH)) return false;
    const SvgDocumentInfo& info = sizes_.at(path_);
    const double height = rasterWidth_ * double(info.height) / info.width;
    constexpr int kLeeway = 2;
    return TextureAtlas::Fits(rasterWidth_ - kLeeway, int(height) - kLeeway);
}

// OnItsWay means ask again later. Skipped covers a request without a usable size, one with no job,
// and a raster that failed.
TextureCache::Ahead TextureCache::UploadAhead(std::string_view path, int pixelW, int pixelH) {
    if (!KeyFor(path, pixelW, pixelH)) return Ahead::Skipped;
    ArtJob* job = JobFor();
    if (!job) return Ahead::Skipped;
    if (!job->Done()) return Ahead::OnItsWay;
    return Deliver(*job) ? Ahead::Uploaded : Ahead::Skipped;
}

int TextureCache::UploadReady(int count) {
    int made = 0;
    size_t at = 0;
    while (made < count && at < jobs_.size()) {
        ArtJob& job = *jobs_[at];
        if (job.ahead) {
            ++at;
            continue;
        }
        // In the order asked for, so the atlas is laid out the same however fast the workers are.
        if (!job.Done()) break;
        // Deliver removes the job, so the next one moves into this index and `at` stays. Failed
        // rasters do not count towards `count`.
        if (Deliver(job)) ++made;
    }
    return made;
}

// Takes over the surface and frees it on each way out. Art the atlas refuses, for its size or for
// lack of room, gets its own texture.
const Texture* TextureCache::Upload(const std::string& key, const std::string& path, SDL_Surface* surface) {
    Texture placed;
    if (atlas_ && atlas_->Place(surface, &placed)) {
        SDL_FreeSurface(surface);
        return store_.Insert(key, placed, backend_.FrameIndex());
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(backend_.Sdl(), surface);
    if (!texture) {
        brokenPaths_.insert(path);
        Log::Warn("sprite art " + path + ": cannot rasterise (" + SDL_GetError() + ")");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    const Texture made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return store_.Insert(key, made, backend_.FrameIndex());
}

const Texture* TextureCache::Rasterise(int rasterWidth) {
    // Without a renderer only the size is stored: a 100 x 50 SVG at raster width 80 gets height
    // 40, and at least 1.
    if (!backend_.Sdl()) {
        const SvgDocumentInfo& info = sizes_.at(path_);
        const int height = int(std::ceil(rasterWidth * double(info.height) / info.width));
        return store_.Insert(key_, Texture{nullptr, rasterWidth, std::max(height, 1)}, backend_.FrameIndex());
    }
    // A prefetch or an earlier request may have started this raster already; then it is finished
    // rather than made twice.
    ArtJob* job = JobFor();
    if (!job) job = &Start(rasterWidth, Asked::ByTheFrame);
    Finish({job});
    return Deliver(*job);
}

}  // namespace eng
