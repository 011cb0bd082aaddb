#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// Pages that small rasters share, so quads of different small art (the
// character's parts, items, icons, the interface) go out in one draw call.
//
// Each picture sits in a cell of a shelf with a one-pixel border copied from
// its own edge, so filtering at its edge reads what a texture of its own
// would. A released cell is taken again by the next picture that fits in
// it (the same art at the same size, as rooms come and go, fits exactly);
// a page whose pictures are all released gives its pixels back and is made
// again when needed. When every page is full, Place refuses and the art
// keeps a texture of its own.
class TextureAtlas {
public:
    static constexpr int kDefaultPageSide = 1536;
    static constexpr int kDefaultMaxPages = 2;
    // Art larger than this on either side keeps a texture of its own.
    static constexpr int kMaxSide = 192;

    // A page side below kMaxSide + 2 is raised to it; at least one page.
    explicit TextureAtlas(SDL_Renderer* renderer, int pageSide = kDefaultPageSide, int maxPages = kDefaultMaxPages);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    static bool Fits(int width, int height) { return width <= kMaxSide && height <= kMaxSide; }
    // Copies the surface into a page; false (and `out` untouched) if there is no room.
    bool Place(SDL_Surface* surface, Texture* out);
    // Makes the first page, empty, if no page holds pixels: the first Place then finds it.
    void OpenFirstPage();
    // The picture placed as `texture` is no longer drawn.
    void Release(const Texture& texture);

    int PageSide() const { return pageSide_; }
    int MaxPages() const { return maxPages_; }
    // Pages that hold pixels now.
    int PageCount() const;
    int PicturesOn(int page) const { return pages_[size_t(page)].pictures; }
    size_t BytesUsed() const { return size_t(PageCount()) * size_t(pageSide_) * size_t(pageSide_) * 4; }

private:
    struct Cell {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;  // nullptr: emptied, made again when needed
        int shelfY = 0;                  // top of the open shelf
        int shelfHeight = 0;             // its height so far
        int cursorX = 0;                 // where the next picture goes on it
        int pictures = 0;
        std::vector<Cell> freeCells;  // released cells, taken again by what fits
    };
    // Room for a w x h cell (border included) on the page.
    bool Reserve(Page& page, int w, int h, Cell* at) const;
    static bool TakeFreeCell(Page& page, int w, int h, Cell* at);
    bool OpenPage(Page& page);

    SDL_Renderer* renderer_;
    int pageSide_;
    int maxPages_;
    std::vector<Page> pages_;
    std::vector<Uint32> cell_;  // reused: the picture with its border
};

}  // namespace eng
