/*
 * Opens an SDL window with a renderer and draws a picture of fixed logical size, which SDL
 * letterboxes into whatever size the window takes. Create marks each part on the object as it
 * starts, so when a later step fails the destructor shuts down the parts already running. The
 * pixel scale is settled once during creation; from then on requested sizes pass through Scaled,
 * and logicalSize_ holds the scaled result.
 */
#include "engine/render/WindowBackend.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace eng {
namespace {

// Drawable pixels per window point: 2 on a high-density screen, 1 elsewhere.
float PixelScaleOf(SDL_Window* window, SDL_Renderer* renderer) {
    int windowW = 0, windowH = 0, drawableW = 0, drawableH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    // Sizes that cannot be read, or are zero, count as an ordinary screen, which also keeps the
    // division below from dividing by zero.
    if (SDL_GetRendererOutputSize(renderer, &drawableW, &drawableH) != 0 || windowW <= 0 || drawableW <= 0) return 1;
    // A window 1600 points wide with a drawable of 3200 pixels gives 2.
    return std::max(1.0f, float(drawableW) / float(windowW));
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options, std::string* error) {
    // Reads SDL's error text at once, before the half-built backend is destroyed and its clean-up
    // makes further SDL calls.
    auto fail = [error](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    if (options.size.x <= 0 || options.size.y <= 0) {
        if (error) *error = "window size must be positive";
        return nullptr;
    }
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->logicalSize_ = options.size;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    backend->videoStarted_ = true;
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) return fail("cannot start SDL_ttf");
    backend->ttfStarted_ = true;

    // SDL reads this hint when a texture is created, so it is set before there is a renderer to
    // create any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const bool ownWindowSize = options.windowSize.x > 0 && options.windowSize.y > 0;
    const Vec2Int windowSize = ownWindowSize ? options.windowSize : options.size;
    backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        windowSize.x, windowSize.y, flags);
    if (!backend->window_) return fail("cannot create the window");

    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Noted between the two attempts, so it stays false when the software renderer below steps in.
    backend->accelerated_ = backend->renderer_ != nullptr;
    if (!backend->renderer_) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!backend->renderer_) return fail("cannot create a renderer for the window");

    // A picture sized in window points is drawn in the drawable's pixels.
    if (!ownWindowSize) backend->pixelScale_ = PixelScaleOf(backend->window_, backend->renderer_);
    // At a scale of 2, 1600 x 740 becomes 3200 x 1480. With a window size of its own the scale
    // stays 1 and the picture keeps options.size.
    backend->logicalSize_ = backend->Scaled(options.size);
    SDL_RenderSetLogicalSize(backend->renderer_, backend->logicalSize_.x, backend->logicalSize_.y);
    SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
    return backend;
}

WindowBackend::~WindowBackend() {
    // Taken down in the reverse order of Create. Each part is tested because Create may give up
    // halfway.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttfStarted_) TTF_Quit();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowBackend::Present() {
    SDL_RenderPresent(renderer_);
}

bool WindowBackend::SaveScreenshot(const std::string& path, std::string* error) {
    // Without a rect SDL reads the letterboxed picture, in window pixels. Its
    // exact size is rounded inside SDL, so read into a buffer the size of the
    // whole output and save the picture's part of it.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // A 1600 x 740 picture in a 1280 x 720 output has scale 0.8, so 1280 x 592 is saved. The limit
    // keeps a rounded size from reaching past the buffer.
    const int w = std::min(outW, int(logicalSize_.x * scaleX));
    const int h = std::min(outH, int(logicalSize_.y * scaleY));
    SDL_Surface* buffer = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = buffer &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, buffer->pixels, buffer->pitch) == 0;
    // This surface copies nothing: it views the buffer's top left part, using the buffer's pitch
    // to step between rows. The buffer must therefore outlive it and is freed last.
    SDL_Surface* picture =
        ok ? SDL_CreateRGBSurfaceWithFormatFrom(buffer->pixels, w, h, 32, buffer->pitch, SDL_PIXELFORMAT_ARGB8888)
           : nullptr;
    ok = picture && IMG_SavePNG(picture, path.c_str()) == 0;
    if (!ok && error) *error = "cannot write " + path + ": " + SDL_GetError();
    if (picture) SDL_FreeSurface(picture);
    if (buffer) SDL_FreeSurface(buffer);
    return ok;
}

void WindowBackend::SetLogicalSize(Vec2Int requested) {
    // Scaled first, because logicalSize_ is in scaled pixels and the comparison below must be like
    // with like.
    const Vec2Int size = Scaled(requested);
    if (size.x <= 0 || size.y <= 0 || size == logicalSize_) return;
    logicalSize_ = size;
    SDL_RenderSetLogicalSize(renderer_, size.x, size.y);
}

std::string WindowBackend::VideoDriver() {
    // SDL gives null while no video driver is running.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

bool WindowBackend::ShowsAWindow() {
    const std::string driver = VideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

Vec2Int WindowBackend::Scaled(Vec2Int size) const {
    // Adding a half before truncating rounds to the nearest pixel: 741 at 1.5 is 1111.5, which
    // becomes 1112.
    return {int(float(size.x) * pixelScale_ + 0.5f), int(float(size.y) * pixelScale_ + 0.5f)};
}

}  // namespace eng
