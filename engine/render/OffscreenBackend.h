#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace eng {

// Draws into a 32-bit surface with SDL's software renderer: needs no video
// driver and no display, so screenshots work anywhere (CI, servers).
class OffscreenBackend : public RenderBackend {
public:
    // nullptr and the reason on failure.
    static std::unique_ptr<OffscreenBackend> Create(Vec2Int size, std::string* error);
    ~OffscreenBackend() override;

    Vec2Int OutputSize() const override { return size_; }
    SDL_Renderer* Sdl() const override { return renderer_; }
    bool SaveScreenshot(const std::string& path, std::string* error) override;

    // The pixels drawn so far (ARGB8888); queued draws are carried out first.
    SDL_Surface* Surface() const;
    SDL_Surface* PictureSurface() const override { return Surface(); }

protected:
    void Present() override;

private:
    OffscreenBackend() = default;

    Vec2Int size_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool ttfStarted_ = false;
};

}  // namespace eng
