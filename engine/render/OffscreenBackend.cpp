/*
 * Renders into a surface in memory through SDL's software renderer, and hands out its pixels or
 * saves them as a PNG. Create builds the parts in the order they depend on each other and returns
 * nullptr as soon as a required one fails. SDL may queue draws, so Surface and Present flush them;
 * SaveScreenshot reads through Surface for that reason.
 */
#include "engine/render/OffscreenBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/render/PngWriter.h"

namespace eng {

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create(Vec2Int size, std::string* error) {
    auto fail = [error](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (size.x <= 0 || size.y <= 0) {
        if (error) *error = "offscreen size must be positive";
        return nullptr;
    }
    // Owned from here on, so an early return runs the destructor, which releases only what was
    // already made.
    std::unique_ptr<OffscreenBackend> backend(new OffscreenBackend());
    backend->size_ = size;
    // PNG is needed for screenshots only; saving falls back to SDL_image's own
    // writer when libpng is missing, so a failure here is not fatal.
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) return fail("cannot start SDL_ttf");
    // Set only once TTF_Init has succeeded, so TTF_Quit is not called without a matching start.
    backend->ttfStarted_ = true;
    backend->surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!backend->surface_) return fail("cannot create the offscreen surface");
    backend->renderer_ = SDL_CreateSoftwareRenderer(backend->surface_);
    if (!backend->renderer_) return fail("cannot create the software renderer");
    SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
    backend->KeepStretchedQuads();
    return backend;
}

OffscreenBackend::~OffscreenBackend() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (ttfStarted_) TTF_Quit();
}

SDL_Surface* OffscreenBackend::Surface() const {
    SDL_RenderFlush(renderer_);
    return surface_;
}

void OffscreenBackend::Present() {
    SDL_RenderFlush(renderer_);
}

bool OffscreenBackend::SaveScreenshot(const std::string& path, std::string* error) {
#if defined(GAME_FAST_PNG)
    return WritePngFast(Surface(), path, error);
#else
    if (IMG_SavePNG(Surface(), path.c_str()) == 0) return true;
    if (error) *error = "cannot write " + path + ": " + SDL_GetError();
    return false;
#endif
}

}  // namespace eng
