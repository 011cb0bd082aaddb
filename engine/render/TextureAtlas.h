#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// Pages that small rasters share, so quads of different small art (the
// character's parts, items, icons, the interface) go out in one draw call.
//
// Each picture sits in a shelf of its page with a one-pixel border copied
// from its own edge, so filtering at its edge reads what a texture of its
// own would. A page whose pictures are all released is emptied and reused;
// when every page is full, Place refuses and the art keeps a texture of its own.
class TextureAtlas {
public:
    static constexpr int kPageSide = 2048;
    static constexpr int kMaxPages = 2;
    // Art larger than this on either side keeps a texture of its own.
    static constexpr int kMaxSide = 192;

    explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    static bool Fits(int width, int height) { return width <= kMaxSide && height <= kMaxSide; }
    // Copies the surface into a page; false (and `out` untouched) if there is no room.
    bool Place(SDL_Surface* surface, Texture* out);
    // The picture on `page` is no longer drawn.
    void Release(int page);

    int PageCount() const { return int(pages_.size()); }
    int PicturesOn(int page) const { return pages_[size_t(page)].pictures; }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfY = 0;       // top of the open shelf
        int shelfHeight = 0;  // its height so far
        int cursorX = 0;      // where the next picture goes on it
        int pictures = 0;
    };
    // Room for a w x h cell (border included) on the page: its top-left.
    static bool Reserve(Page& page, int w, int h, SDL_Point* at);
    bool OpenPage();

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::vector<Uint32> cell_;  // reused: the picture with its border
};

}  // namespace eng
