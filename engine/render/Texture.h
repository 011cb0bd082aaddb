#pragma once

struct SDL_Texture;

namespace eng {

// A picture ready to draw, owned by the cache that made it. On the null
// backend `sdl` is nullptr but the size is still real, so layout and culling
// behave the same headless.
struct Texture {
    SDL_Texture* sdl = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace eng
