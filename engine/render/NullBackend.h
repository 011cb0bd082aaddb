#pragma once
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace eng {

// Headless: no SDL video at all. Draws nothing. With draw records on (tests
// that read them) it counts draw calls and remembers which texture each call
// of the current frame used; with them off (headless runs, bots, benchmarks)
// the render stage builds no draws at all.
class NullBackend : public RenderBackend {
public:
    struct DrawRecord {
        const Texture* texture = nullptr;  // nullptr: a plain colour quad batch
        int triangles = 0;
    };

    enum class Records { Keep, Skip };
    explicit NullBackend(Vec2Int outputSize = {1600, 740}, Records records = Records::Keep);

    Vec2Int OutputSize() const override { return outputSize_; }
    // A window resized, a phone turned.
    void SetOutputSize(Vec2Int size) { outputSize_ = size; }
    SDL_Renderer* Sdl() const override { return nullptr; }
    bool SaveScreenshot(const std::string& path, std::string* error) override;
    bool WantsDraws() const override { return records_ == Records::Keep; }

    // The draw calls since the last BeginFrame, in order.
    const std::vector<DrawRecord>& Draws() const { return draws_; }

protected:
    void OnBeginFrame() override { draws_.clear(); }
    void OnDraw(const Texture* texture, int indexCount) override;

private:
    Vec2Int outputSize_;
    Records records_;
    std::vector<DrawRecord> draws_;
};

}  // namespace eng
