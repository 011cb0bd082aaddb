#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace eng {

struct WindowOptions {
    std::string title = "Game";
    Vec2Int size = {1600, 740};
    bool fullscreen = false;  // fullscreen at the desktop's resolution
    // The window's own size when it differs from the picture's (a browser
    // page): the picture keeps `size` and is letterboxed into the window.
    Vec2Int windowSize{0, 0};
};

// A real, resizable SDL window. The picture keeps its shape and its logical
// size when the window is resized (letterboxed), so everything above draws in
// the same pixels whatever the window does.
class WindowBackend : public RenderBackend {
public:
    // Starts SDL's video subsystem (stopped again by the destructor). nullptr
    // and the reason on failure, e.g. when there is no display.
    static std::unique_ptr<WindowBackend> Create(const WindowOptions& options, std::string* error);
    ~WindowBackend() override;

    Vec2Int OutputSize() const override { return logicalSize_; }
    SDL_Renderer* Sdl() const override { return renderer_; }
    bool SaveScreenshot(const std::string& path, std::string* error) override;

    SDL_Window* Window() const { return window_; }
    // The size the picture is drawn at, in window points; the window scales
    // it to fit, keeping its shape. On a high-density screen the picture is
    // drawn in the drawable's pixels, so art and text are rasterised sharp.
    void SetLogicalSize(Vec2Int size);
    // Drawable pixels per window point (1 on an ordinary screen).
    float PixelScale() const { return pixelScale_; }

    // With no display SDL falls back to drivers that open no window at all
    // (offscreen, dummy): a window there is never seen.
    static bool ShowsAWindow();
    static std::string VideoDriver();

    // False when only the software renderer could be had.
    bool IsAccelerated() const { return accelerated_; }

protected:
    void Present() override;

private:
    WindowBackend() = default;
    Vec2Int Scaled(Vec2Int size) const;

    Vec2Int logicalSize_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    float pixelScale_ = 1;
    bool accelerated_ = false;
    bool videoStarted_ = false;
    bool ttfStarted_ = false;
};

}  // namespace eng
