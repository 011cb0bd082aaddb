#pragma once

struct SDL_Texture;

namespace eng {

// A picture ready to draw, owned by the cache that made it. On the null
// backend `sdl` is nullptr but the size is still real, so layout and culling
// behave the same headless.
//
// Small art shares an atlas page: `sdl` is then the page, the picture covers
// u0..u1 x v0..v1 of it, `atlasPage` names the page (-1: its own texture)
// and the cell (the picture and its border) is at cellX, cellY, cellW x cellH.
struct Texture {
    SDL_Texture* sdl = nullptr;
    int width = 0;
    int height = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    int atlasPage = -1;
    int cellX = 0, cellY = 0, cellW = 0, cellH = 0;
};

}  // namespace eng
