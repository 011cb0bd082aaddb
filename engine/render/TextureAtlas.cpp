/*
 * Packs small surfaces into shared SDL textures and hands back the page, the UVs and the cell of
 * each. Place looks for a cell in three steps, released cells, then open shelves, then an emptied
 * or new page, and copies the pixels in with their border. Release returns the cell, or drops the
 * whole page with its last picture. A picture refers to its page by index, so slots in pages_ are
 * emptied and refilled but not removed.
 */
#include "engine/render/TextureAtlas.h"

#include <algorithm>

namespace eng {

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSide, int maxPages)
    : renderer_(renderer), pageSide_(std::max(pageSide, kMaxSide + 2)), maxPages_(std::max(maxPages, 1)) {}

TextureAtlas::~TextureAtlas() {
    for (Page& page : pages_) {
        if (page.texture) SDL_DestroyTexture(page.texture);
    }
}

int TextureAtlas::PageCount() const {
    int count = 0;
    for (const Page& page : pages_)
        count += page.texture ? 1 : 0;
    return count;
}

// Cells go left to right, and a shelf is as tall as its tallest cell. On a 1536 page with cursorX
// at 1500, a cell 50 wide would end at 1550, so a new shelf starts below at x 0.
bool TextureAtlas::Reserve(Page& page, int w, int h, Cell* at) const {
    if (page.cursorX + w > pageSide_) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h > pageSide_) return false;
    *at = {page.cursorX, page.shelfY, w, h};
    page.cursorX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

// For a 28 x 30 request with free cells of 50 x 50 and 30 x 40, the second wins with 1200 pixels
// against 2500. The cell is handed over whole, not split.
bool TextureAtlas::TakeFreeCell(Page& page, int w, int h, Cell* at) {
    // The tightest cell that holds it, so large cells stay for large art.
    size_t best = page.freeCells.size();
    for (size_t i = 0; i < page.freeCells.size(); ++i) {
        const Cell& c = page.freeCells[i];
        if (c.w < w || c.h < h) continue;
        if (best == page.freeCells.size() || c.w * c.h < page.freeCells[best].w * page.freeCells[best].h) best = i;
    }
    if (best == page.freeCells.size()) return false;
    *at = page.freeCells[best];
    page.freeCells.erase(page.freeCells.begin() + long(best));
    return true;
}

bool TextureAtlas::OpenPage(Page& page) {
    page = Page{};
    page.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSide_, pageSide_);
    // The slot stays without a texture, so a later Place can try it again.
    if (!page.texture) return false;
    SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page.texture, SDL_ScaleModeLinear);
    return true;
}

bool TextureAtlas::Place(SDL_Surface* surface, Texture* out) {
    if (!renderer_ || !surface || !Fits(surface->w, surface->h)) return false;
    const int w = surface->w, h = surface->h;
    const int cellW = w + 2, cellH = h + 2;
    int chosen = -1;
    Cell at;
    // Released cells on every page come before shelf space, so art that comes and goes does not
    // use up the shelves.
    for (size_t i = 0; i < pages_.size() && chosen < 0; ++i) {
        if (pages_[i].texture && TakeFreeCell(pages_[i], cellW, cellH, &at)) chosen = int(i);
    }
    for (size_t i = 0; i < pages_.size() && chosen < 0; ++i) {
        if (pages_[i].texture && Reserve(pages_[i], cellW, cellH, &at)) chosen = int(i);
    }
    if (chosen < 0) {
        // An emptied page first, then a new one.
        size_t slot = 0;
        while (slot < pages_.size() && pages_[slot].texture)
            ++slot;
        if (slot == pages_.size() && int(pages_.size()) < maxPages_) pages_.emplace_back();
        if (slot < pages_.size() && OpenPage(pages_[slot]) && Reserve(pages_[slot], cellW, cellH, &at))
            chosen = int(slot);
    }
    if (chosen < 0) return false;

    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    Page& page = pages_[size_t(chosen)];
    // From here on a failure has to give the reserved cell back, or its room would be lost until
    // the page is emptied.
    if (!argb) {
        page.freeCells.push_back(at);
        return false;
    }
    cell_.resize(size_t(cellW) * size_t(cellH));
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    // The clamps repeat the edge pixels: a picture 3 rows high fills 5 cell rows from source rows
    // 0, 0, 1, 2, 2.
    for (int y = 0; y < cellH; ++y) {
        const int sy = std::clamp(y - 1, 0, h - 1);
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + sy * argb->pitch);
        for (int x = 0; x < cellW; ++x)
            cell_[size_t(y * cellW + x)] = row[std::clamp(x - 1, 0, w - 1)];
    }
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    if (argb != surface) SDL_FreeSurface(argb);

    const SDL_Rect rect{at.x, at.y, cellW, cellH};
    if (SDL_UpdateTexture(page.texture, &rect, cell_.data(), cellW * int(sizeof(Uint32))) != 0) {
        page.freeCells.push_back(at);
        return false;
    }
    // Counted only once the pixels are in. The UVs skip the border: a picture 30 wide in the cell
    // at x 0 of a 1536 page spans 1/1536 to 31/1536.
    ++page.pictures;
    const float side = float(pageSide_);
    Texture placed{page.texture,
                   w,
                   h,
                   float(at.x + 1) / side,
                   float(at.y + 1) / side,
                   float(at.x + 1 + w) / side,
                   float(at.y + 1 + h) / side,
                   chosen};
    // The whole cell goes back on release, though the picture may use less of it.
    placed.cellX = at.x;
    placed.cellY = at.y;
    placed.cellW = at.w;
    placed.cellH = at.h;
    *out = placed;
    return true;
}

void TextureAtlas::OpenFirstPage() {
    if (!renderer_ || PageCount() > 0) return;
    if (pages_.empty()) pages_.emplace_back();
    if (!OpenPage(pages_.front())) pages_.front() = Page{};
}

void TextureAtlas::Release(const Texture& texture) {
    const int index = texture.atlasPage;
    if (index < 0 || size_t(index) >= pages_.size()) return;
    Page& page = pages_[size_t(index)];
    // The texture must still be the one on this page; a page emptied and made again under the same
    // index can have another.
    if (!page.texture || page.texture != texture.sdl || page.pictures == 0) return;
    if (--page.pictures > 0) {
        page.freeCells.push_back(Cell{texture.cellX, texture.cellY, texture.cellW, texture.cellH});
        return;
    }
    // Nothing on it is drawn any more: its pixels go until a picture needs a page.
    SDL_DestroyTexture(page.texture);
    // Resetting the slot also forgets its shelves and free cells, which described the destroyed
    // texture.
    page = Page{};
}

}  // namespace eng
