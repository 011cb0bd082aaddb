#pragma once
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace eng {

// Headless: no SDL video at all. Draws nothing, but counts draw calls and
// remembers which texture each call of the current frame used, so tests can
// read the draw order.
class NullBackend : public RenderBackend {
public:
    struct DrawRecord {
        const Texture* texture = nullptr;  // nullptr: a plain colour quad batch
        int triangles = 0;
    };

    explicit NullBackend(Vec2Int outputSize = {1600, 740});

    Vec2Int OutputSize() const override { return outputSize_; }
    SDL_Renderer* Sdl() const override { return nullptr; }
    bool SaveScreenshot(const std::string& path, std::string* error) override;

    // The draw calls since the last BeginFrame, in order.
    const std::vector<DrawRecord>& Draws() const { return draws_; }

protected:
    void OnBeginFrame() override { draws_.clear(); }
    void OnDraw(const Texture* texture, int indexCount) override;

private:
    Vec2Int outputSize_;
    std::vector<DrawRecord> draws_;
};

}  // namespace eng
