#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureCache.h"

namespace eng {

// A textured quad in the world (units, y up).
struct SpriteDraw {
    const Texture* tex = nullptr;
    // Used when tex is null: the cache rasterises the file at the size the
    // quad has on screen. The text must stay alive until Flush.
    std::string_view svgPath;
    Vec2 position;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};  // 0,0 = bottom-left, 1,1 = top-right
    float rotationDeg = 0;   // counter-clockwise, about the pivot
    bool flipX = false;
    bool flipY = false;
    Color color;  // tint and alpha
    int sortingLayer = 0;
    int order = 0;
};

// An interface quad in viewport pixels (origin top-left, y down); drawn
// after all world quads.
struct ScreenDraw {
    const Texture* tex = nullptr;
    std::string_view svgPath;  // as for SpriteDraw, rasterised at `size`
    Vec2 position;
    Vec2 size;
    Vec2 pivot{0, 0};       // 0,0 = top-left, 1,1 = bottom-right
    float rotationDeg = 0;  // counter-clockwise as seen, about the pivot
    bool flipX = false;
    bool flipY = false;
    Color color;
    int sortingLayer = 0;
    int order = 0;
};

// Collects a frame's quads, then sorts and draws them in few draw calls.
//
// Order is (sortingLayer, order, submission), world before screen.
// Consecutive quads with one texture (or plain colour quads) go out as one
// SDL_RenderGeometry batch; quads wholly outside the viewport are dropped
// before their art is even rasterised. Buffers are kept between frames, so
// a steady frame allocates nothing.
class RenderQueue {
public:
    // The cache resolves draws given by SVG path; without one they are skipped.
    explicit RenderQueue(TextureCache* svgCache = nullptr);

    void Submit(const SpriteDraw& draw);
    void Submit(const ScreenDraw& draw);
    // A quad of plain colour (fades, overlays); texture fields are ignored.
    void SubmitFill(const SpriteDraw& draw);
    void SubmitFill(const ScreenDraw& draw);
    // A colour over the whole viewport, sorted among the screen quads.
    void FillScreen(Color color, int sortingLayer, int order);

    // Draws everything submitted since the last Flush, then empties the queue.
    void Flush(RenderBackend& backend, const CameraView& camera);
    void Clear();

    size_t WorldCount() const { return world_.items.size(); }
    size_t ScreenCount() const { return screen_.items.size(); }
    // Quads dropped as off-screen by the last Flush.
    int CulledLastFlush() const { return culled_; }

private:
    enum class Kind : uint8_t { Texture, Svg, Fill, FillViewport };
    struct Item {
        Kind kind = Kind::Texture;
        const Texture* tex = nullptr;
        std::string_view svgPath;
        Vec2 position, size, pivot;
        float rotationDeg = 0;
        bool flipX = false, flipY = false;
        Color color;
    };
    struct SortKey {
        int layer = 0;
        int order = 0;
        uint32_t index = 0;  // submission order, which also finds the item
    };
    struct Layer {
        std::vector<Item> items;
        std::vector<SortKey> keys;
        void Add(const Item& item, int layer, int order);
        void Clear();
    };
    struct Corners {
        Vec2 p[4];  // screen pixels: top-left, top-right, bottom-right, bottom-left
    };

    template <class Draw>
    static Item MakeItem(const Draw& draw, Kind kind);
    void DrawLayer(Layer& layer, bool inWorld, RenderBackend& backend, const CameraView& camera);
    static Corners WorldCorners(const Item& item, const CameraView& camera);
    static Corners ScreenCorners(const Item& item);
    static bool IsOffScreen(const Corners& corners, Vec2Int viewport);
    const Texture* Resolve(const Item& item, Vec2 pixelSize);
    void AddQuad(const Corners& corners, const Item& item);
    void EmitBatch(RenderBackend& backend);

    TextureCache* svgCache_;
    Layer world_;
    Layer screen_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    const Texture* batchTexture_ = nullptr;
    int culled_ = 0;
};

}  // namespace eng
