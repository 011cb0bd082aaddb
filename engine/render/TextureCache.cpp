#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kRungsPerDoubling = 12;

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

const Texture* TextureCache::GetSvg(std::string_view path, int pixelW, int pixelH) {
    if (pixelW <= 0 || pixelH <= 0) return nullptr;
    const SvgDocumentInfo& info = SvgSize(path);  // also fills path_
    if (!info.ok) return nullptr;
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
    if (const Texture* cached = store_.Find(key_, backend_.FrameIndex())) return cached;
    if (brokenPaths_.count(path_)) return nullptr;
    return Rasterise(rasterWidth);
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
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(backend_.Sdl(), surface) : nullptr;
    if (!texture) {
        brokenPaths_.insert(path_);
        Log::Warn("sprite art " + path_ + ": cannot rasterise (" + SDL_GetError() + ")");
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    const Texture made{texture, surface->w, surface->h};
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return store_.Insert(key_, made, backend_.FrameIndex());
}

}  // namespace eng
