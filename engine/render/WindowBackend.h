#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace eng {

struct WindowOptions {
    std::string title = "Game";
    Vec2Int size = {1600, 740};
    bool fullscreen = false;  // fullscreen at the desktop's resolution
};

// A real, resizable SDL window. The picture keeps its shape and its logical
// size when the window is resized (letterboxed), so everything above draws in
// the same pixels whatever the window does.
class WindowBackend : public RenderBackend {
public:
    // Starts SDL's video subsystem (stopped again by the destructor). nullptr
    // and the reason on failure, e.g. when there is no display (SDL's
    // fallback drivers that show no window count as none).
    static std::unique_ptr<WindowBackend> Create(const WindowOptions& options, std::string* error);
    ~WindowBackend() override;

    Vec2Int OutputSize() const override { return logicalSize_; }
    SDL_Renderer* Sdl() const override { return renderer_; }
    bool SaveScreenshot(const std::string& path, std::string* error) override;

    SDL_Window* Window() const { return window_; }
    // The size the picture is drawn at; the window scales it to fit, keeping its shape.
    void SetLogicalSize(Vec2Int size);

    // False when only the software renderer could be had.
    bool IsAccelerated() const { return accelerated_; }

protected:
    void Present() override;

private:
    WindowBackend() = default;

    Vec2Int logicalSize_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool accelerated_ = false;
    bool videoStarted_ = false;
    bool ttfStarted_ = false;
};

}  // namespace eng
