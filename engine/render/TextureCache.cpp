#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/render/SvgBands.h"
#include "engine/services/Executor.h"

namespace eng {
namespace {

constexpr int kRungsPerDoubling = 12;
#ifdef __EMSCRIPTEN__
constexpr bool kBandsOnWorkers = false;  // the workers take turns on the main thread there
constexpr bool kAheadOnWorkers = false;  // so art made ahead would be made inside a frame
#else
constexpr bool kBandsOnWorkers = true;
constexpr bool kAheadOnWorkers = true;
#endif

// One large raster being made in bands; the surface is whole once every band is in.
struct BandJob {
    std::string svg;
    SvgBands::Size size;
    int left = 0;  // bands still out (counted on the main thread)
    bool failed = false;
    // Made by the first band that gets there, so clearing it costs the frame nothing.
    SDL_Surface* Surface() {
        std::call_once(made_, [this] {
            surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
        });
        return surface_;
    }
    // Hands the surface over (main thread, every band in).
    SDL_Surface* Take() {
        SDL_Surface* surface = surface_;
        surface_ = nullptr;
        return surface;
    }
    ~BandJob() {
        if (surface_) SDL_FreeSurface(surface_);
    }

private:
    std::once_flag made_;
    SDL_Surface* surface_ = nullptr;
};

SDL_Surface* RasteriseText(const std::string& svg, int rasterWidth) {
    SDL_RWops* memory = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* surface = memory ? IMG_LoadSizedSVG_RW(memory, rasterWidth, 0) : nullptr;
    if (memory) SDL_RWclose(memory);
    return surface;
}

int RungValue(int rung) {
    return int(std::ceil(TextureCache::kMinQuantisedSide * std::exp2(double(rung) / kRungsPerDoubling) - 1e-6));
}

void AppendInt(std::string& out, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

}  // namespace

TextureCache::TextureCache(RenderBackend& backend, size_t budgetBytes) : backend_(backend), store_(budgetBytes) {
    SDL_RendererInfo info{};
    if (backend.Sdl() && SDL_GetRendererInfo(backend.Sdl(), &info) == 0) {
        if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
        if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
    }
    SetAtlasPages(TextureAtlas::kDefaultPageSide, TextureAtlas::kDefaultMaxPages);
}

void TextureCache::SetAtlasPages(int pageSide, int maxPages) {
    if (atlas_ && atlas_->PageCount() > 0) return;
    store_.SetAtlas(nullptr);
    atlas_.reset();
    // A renderer that cannot hold a page draws every raster from a texture of its own.
    if (backend_.Sdl() && maxPages > 0 && maxSide_ >= pageSide) {
        atlas_ = std::make_unique<TextureAtlas>(backend_.Sdl(), pageSide, maxPages);
        store_.SetAtlas(atlas_.get());
    }
}

int TextureCache::QuantiseSize(int pixels) {
    if (pixels <= kMinQuantisedSide) return std::max(pixels, 1);
    if (pixels >= kMaxTextureSide) return kMaxTextureSide;
    int rung = int(std::floor(kRungsPerDoubling * std::log2(double(pixels) / kMinQuantisedSide)));
    while (RungValue(rung) < pixels)
        ++rung;
    return std::min(RungValue(rung), kMaxTextureSide);
}

const SvgDocumentInfo& TextureCache::SvgSize(std::string_view path) {
    path_.assign(path);
    auto found = sizes_.find(path_);
    if (found != sizes_.end()) return found->second;
    SvgDocumentInfo info = ReadSvgSize(path_);
    if (!info.ok) Log::Warn("sprite art " + info.error);
    return sizes_.emplace(path_, std::move(info)).first->second;
}

TextureCache::Inbox::~Inbox() {
    for (Ready& r : ready) {
        if (r.surface) SDL_FreeSurface(r.surface);
    }
}

TextureCache::~TextureCache() {
    inbox_->closed = true;
    for (Ready& r : inbox_->ready) {
        if (r.surface) SDL_FreeSurface(r.surface);
    }
    inbox_->ready.clear();
}

bool TextureCache::KeyFor(std::string_view path, int pixelW, int pixelH) {
    if (pixelW <= 0 || pixelH <= 0) return false;
    const SvgDocumentInfo& info = SvgSize(path);  // also fills path_
    if (!info.ok) return false;
    // The rasteriser keeps the SVG's shape, so pick the width that covers
    // the wanted rectangle on both axes.
    const double scale = std::max(pixelW / double(info.width), pixelH / double(info.height));
    const int wantedWidth = int(std::ceil(info.width * scale - 1e-3));
    int rasterWidth = std::min(QuantiseSize(wantedWidth), maxSide_);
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
    if (brokenPaths_.count(path_)) return nullptr;
    if (!pending_.empty() && pending_.count(key_)) {
        // Made ahead on the burst workers: wait for it, so the raster is the one
        // they make (in bands) and is not made twice.
        if (burstOut_) FinishBurst();
        // Finished but not uploaded yet: upload it now rather than rasterise again.
        Ready done;
        if (TakeReady(done)) return done.surface ? Upload(done.key, done.path, done.surface) : nullptr;
        // Still on the art worker: what is left of it (and the few queued
        // before it) is less than starting it again here; the raster is the same.
        if (executor_) {
            executor_->Flush();
            executor_->Pump();
            if (TakeReady(done)) return done.surface ? Upload(done.key, done.path, done.surface) : nullptr;
        }
    }
    return Rasterise(rasterWidth_);
}

bool TextureCache::TakeReady(Ready& out) {
    auto& ready = inbox_->ready;
    for (size_t i = 0; i < ready.size(); ++i) {
        if (ready[i].key != key_) continue;
        out = std::move(ready[i]);
        ready.erase(ready.begin() + long(i));
        pending_.erase(out.key);
        return true;
    }
    return false;
}

void TextureCache::Prefetch(std::string_view path, int pixelW, int pixelH) {
    if (!executor_ || !backend_.Sdl() || pending_.size() >= size_t(kMaxInFlight)) return;
    if (!KeyFor(path, pixelW, pixelH)) return;
    if (store_.Has(key_) || brokenPaths_.count(path_) || pending_.count(key_)) return;
    Post(*executor_, key_, path_, rasterWidth_);
}

void TextureCache::Post(Executor& executor, const std::string& key, const std::string& path, int rasterWidth,
                        bool ahead) {
    pending_.insert(key);
    Executor* worker = &executor;
    std::weak_ptr<Inbox> inbox = inbox_;
    worker->Post([worker, inbox, key, file = path, width = rasterWidth, ahead]() mutable {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
        worker->PostToMain([inbox, key = std::move(key), file = std::move(file), surface, ahead]() mutable {
            const std::shared_ptr<Inbox> box = inbox.lock();
            if (!box || box->closed) {
                if (surface) SDL_FreeSurface(surface);
                return;
            }
            box->ready.push_back(Ready{std::move(key), std::move(file), surface, ahead});
        });
    });
}

const Texture* TextureCache::Find(std::string_view path, int pixelW, int pixelH) {
    if (!KeyFor(path, pixelW, pixelH)) return nullptr;
    return store_.Find(key_, backend_.FrameIndex());
}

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
    for (const TextureHandle handle : released_->handles)
        store_.Spare(handle);
    released_->handles.clear();
    store_.TrimSpare(backend_.FrameIndex());
}

void TextureCache::Want(std::string_view path, int pixelW, int pixelH) {
    if (burst_.empty() || !backend_.Sdl() || !KeyFor(path, pixelW, pixelH)) return;
    if (store_.Has(key_) || brokenPaths_.count(path_) || pending_.count(key_)) return;
    for (const Wanted& w : wanted_) {
        if (w.key == key_) return;
    }
    wanted_.push_back(Wanted{key_, path_, rasterWidth_});
}

void TextureCache::MakeWanted() {
    if (wanted_.size() >= 2) {
        size_t next = 0;
        for (const Wanted& wanted : wanted_)
            PostWanted(wanted, next);
        FinishBurst();
    }
    wanted_.clear();
}

void TextureCache::PostWanted(const Wanted& wanted, size_t& next) {
    if (!PostBands(wanted, next))
        Post(*burst_[next++ % burst_.size()], wanted.key, wanted.path, wanted.rasterWidth, wanted.ahead);
}

void TextureCache::FinishBurst() {
    for (Executor* worker : burst_) {
        worker->Flush();
        worker->Pump();
    }
    burstOut_ = false;
}

void TextureCache::MakeAhead(std::string_view path, int pixelW, int pixelH) {
    if (!kAheadOnWorkers || burst_.empty() || !backend_.Sdl() || !KeyFor(path, pixelW, pixelH)) return;
    if (store_.Has(key_) || brokenPaths_.count(path_) || pending_.count(key_)) return;
    PostWanted(Wanted{key_, path_, rasterWidth_, true}, nextBurst_);
    burstOut_ = true;
}

void TextureCache::CollectAhead() {
    if (!burstOut_) return;
    for (Executor* worker : burst_)
        worker->Pump();
}

bool TextureCache::MayGoInAtlas(std::string_view path, int pixelW, int pixelH) {
    if (!atlas_ || !KeyFor(path, pixelW, pixelH)) return false;
    const SvgDocumentInfo& info = sizes_.at(path_);
    const double height = rasterWidth_ * double(info.height) / info.width;
    constexpr int kLeeway = 2;
    return TextureAtlas::Fits(rasterWidth_ - kLeeway, int(height) - kLeeway);
}

TextureCache::Ahead TextureCache::UploadAhead(std::string_view path, int pixelW, int pixelH) {
    if (!KeyFor(path, pixelW, pixelH) || !pending_.count(key_)) return Ahead::Skipped;
    Ready done;
    if (!TakeReady(done)) return Ahead::OnItsWay;
    if (!done.surface) {
        brokenPaths_.insert(done.path);
        Log::Warn("sprite art " + done.path + ": cannot rasterise");
        return Ahead::Skipped;
    }
    return Upload(done.key, done.path, done.surface) ? Ahead::Uploaded : Ahead::Skipped;
}

bool TextureCache::PostBands(const Wanted& wanted, size_t& next) {
    const SvgDocumentInfo& info = sizes_.at(wanted.path);
    const double pixels = double(wanted.rasterWidth) * wanted.rasterWidth * info.height / info.width;
    const int bands = int(std::min(double(burst_.size()), pixels / kBandPixels));
    if (!kBandsOnWorkers || bands < 2) return false;
    auto job = std::make_shared<BandJob>();
    SDL_RWops* file = SDL_RWFromFile(wanted.path.c_str(), "rb");
    size_t bytes = 0;
    void* text = file ? SDL_LoadFile_RW(file, &bytes, 1) : nullptr;
    if (!text) return false;  // rasterised whole, which reports why
    job->svg.assign(static_cast<const char*>(text), bytes);
    SDL_free(text);
    job->size = SvgBands::RasterSize(job->svg, wanted.rasterWidth);
    if (job->size.width <= 0 || job->size.height < bands) return false;
    job->left = bands;
    pending_.insert(wanted.key);
    std::weak_ptr<Inbox> inbox = inbox_;
    for (int band = 0; band < bands; ++band) {
        const int first = job->size.height * band / bands;
        const int rows = job->size.height * (band + 1) / bands - first;
        Executor* worker = burst_[next++ % burst_.size()];
        worker->Post([worker, job, inbox, wanted, first, rows] {
            const bool made = SvgBands::RasteriseInto(job->svg, wanted.rasterWidth, first, rows, job->Surface());
            worker->PostToMain([job, inbox, wanted, made] {
                job->failed = job->failed || !made;
                if (--job->left > 0) return;
                SDL_Surface* surface = job->Take();
                if (job->failed) {
                    SDL_FreeSurface(surface);
                    surface = RasteriseText(job->svg, wanted.rasterWidth);
                }
                const std::shared_ptr<Inbox> box = inbox.lock();
                if (!box || box->closed) {
                    if (surface) SDL_FreeSurface(surface);
                    return;
                }
                box->ready.push_back(Ready{wanted.key, wanted.path, surface, wanted.ahead});
            });
        });
    }
    return true;
}

int TextureCache::UploadReady(int count) {
    int made = 0;
    auto& ready = inbox_->ready;
    size_t at = 0;
    while (made < count && at < ready.size()) {
        if (ready[at].ahead) {
            ++at;
            continue;
        }
        Ready done = std::move(ready[at]);
        ready.erase(ready.begin() + long(at));
        pending_.erase(done.key);
        if (store_.Has(done.key)) {
            if (done.surface) SDL_FreeSurface(done.surface);
            continue;  // drawn in the meantime
        }
        if (!done.surface) {
            brokenPaths_.insert(done.path);
            Log::Warn("sprite art " + done.path + ": cannot rasterise");
            continue;
        }
        Upload(done.key, done.path, done.surface);
        ++made;
    }
    return made;
}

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
    const SvgDocumentInfo& info = sizes_.at(path_);
    if (!backend_.Sdl()) {
        const int height = int(std::ceil(rasterWidth * double(info.height) / info.width));
        return store_.Insert(key_, Texture{nullptr, rasterWidth, std::max(height, 1)}, backend_.FrameIndex());
    }
    SDL_RWops* file = SDL_RWFromFile(path_.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadSizedSVG_RW(file, rasterWidth, 0) : nullptr;
    if (file) SDL_RWclose(file);
    if (!surface) {
        brokenPaths_.insert(path_);
        Log::Warn("sprite art " + path_ + ": cannot rasterise (" + SDL_GetError() + ")");
        return nullptr;
    }
    return Upload(key_, path_, surface);
}

}  // namespace eng
