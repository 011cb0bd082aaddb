#include "engine/render/TextureAtlas.h"

#include <algorithm>

namespace eng {

TextureAtlas::~TextureAtlas() {
    for (Page& page : pages_) {
        if (page.texture) SDL_DestroyTexture(page.texture);
    }
}

bool TextureAtlas::Reserve(Page& page, int w, int h, SDL_Point* at) {
    if (page.cursorX + w > kPageSide) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h > kPageSide) return false;
    *at = {page.cursorX, page.shelfY};
    page.cursorX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

bool TextureAtlas::OpenPage() {
    if (int(pages_.size()) >= kMaxPages) return false;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    if (!texture) return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pages_.push_back(Page{texture});
    return true;
}

bool TextureAtlas::Place(SDL_Surface* surface, Texture* out) {
    if (!renderer_ || !surface || !Fits(surface->w, surface->h)) return false;
    const int w = surface->w, h = surface->h;
    const int cellW = w + 2, cellH = h + 2;
    int chosen = -1;
    SDL_Point at{};
    for (size_t i = 0; i < pages_.size() && chosen < 0; ++i) {
        if (Reserve(pages_[i], cellW, cellH, &at)) chosen = int(i);
    }
    if (chosen < 0 && OpenPage() && Reserve(pages_.back(), cellW, cellH, &at)) chosen = int(pages_.size()) - 1;
    if (chosen < 0) return false;

    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    cell_.resize(size_t(cellW) * size_t(cellH));
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    for (int y = 0; y < cellH; ++y) {
        const int sy = std::clamp(y - 1, 0, h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + sy * argb->pitch);
        for (int x = 0; x < cellW; ++x)
            cell_[size_t(y * cellW + x)] = row[std::clamp(x - 1, 0, w - 1)];
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);

    Page& page = pages_[size_t(chosen)];
    const SDL_Rect rect{at.x, at.y, cellW, cellH};
    if (SDL_UpdateTexture(page.texture, &rect, cell_.data(), cellW * int(sizeof(Uint32))) != 0) return false;
    ++page.pictures;
    const float side = float(kPageSide);
    *out = Texture{page.texture,
                   w,
                   h,
                   float(at.x + 1) / side,
                   float(at.y + 1) / side,
                   float(at.x + 1 + w) / side,
                   float(at.y + 1 + h) / side,
                   chosen};
    return true;
}

void TextureAtlas::Release(int page) {
    if (page < 0 || size_t(page) >= pages_.size()) return;
    Page& p = pages_[size_t(page)];
    if (p.pictures > 0) --p.pictures;
    if (p.pictures != 0) return;
    // Nothing on it is drawn any more: its space is free again.
    p.shelfY = p.shelfHeight = p.cursorX = 0;
}

}  // namespace eng
