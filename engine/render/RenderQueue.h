#pragma once
#include <SDL.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/MaskClip.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureCache.h"

namespace eng {

class SortingGroup;

// A textured quad in the world (units, y up).
struct SpriteDraw {
    const Texture* tex = nullptr;
    // Used when tex is null: the cache rasterises the file at the size the
    // quad has on screen. The text must stay alive until Flush.
    std::string_view svgPath;
    // The renderer's own record of that texture, if it keeps one (alive until Flush).
    TextureSlot* slot = nullptr;
    Vec2 position;
    Vec2 size{1, 1};
    Vec2 pivot{0.5f, 0.5f};  // 0,0 = bottom-left, 1,1 = top-right
    float rotationDeg = 0;   // counter-clockwise, about the pivot
    bool flipX = false;
    bool flipY = false;
    Color color;  // tint and alpha
    int sortingLayer = 0;
    int order = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Set for renderers under a sorting group: the group's layer and order
    // place the group as one unit; sortingLayer and order sort within it.
    const SortingGroup* sortingGroup = nullptr;
    int groupLayer = 0;
    int groupOrder = 0;
};

// An interface quad in viewport pixels (origin top-left, y down); drawn
// after all world quads.
struct ScreenDraw {
    const Texture* tex = nullptr;
    std::string_view svgPath;  // as for SpriteDraw, rasterised at `size`
    TextureSlot* slot = nullptr;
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
// World order is (group layer, group order, sortingLayer, order,
// submission), where a quad outside any sorting group is its own group
// keyed by its own layer and order, and a group keeps the place of its first
// submitted quad among equal keys. Screen order is (sortingLayer, order,
// submission), after the whole world.
//
// World quads that interact with masks are cut, in geometry, against this
// frame's masks: only the pieces inside some mask, or outside all of them,
// are drawn.
// Quads with one texture or atlas page (or plain colour quads) go out as one
// SDL_RenderGeometry batch, also when quads of other textures come between
// them in the order but cover none of their pixels. Quads wholly outside the
// viewport are dropped before their art is even rasterised. Buffers are kept between frames, so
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
    // A convex mask outline in world units for this frame's Flush. False
    // (and nothing kept) if it is not a convex shape of 3..16 points.
    bool SubmitMask(const Vec2* worldPoints, int count);

    // Draws everything submitted since the last Flush, then empties the queue.
    void Flush(RenderBackend& backend, const CameraView& camera);
    // Flush in two halves, so a pass (lighting) can work on the finished
    // world before the interface goes over it: FlushWorld, then FlushScreen,
    // which empties the queue.
    void FlushWorld(RenderBackend& backend, const CameraView& camera);
    void FlushScreen(RenderBackend& backend, const CameraView& camera);
    void Clear();

    size_t WorldCount() const { return world_.items.size(); }
    size_t ScreenCount() const { return screen_.items.size(); }
    size_t MaskCount() const { return worldMasks_.size(); }
    // Quads dropped as off-screen by the last Flush.
    int CulledLastFlush() const { return culled_; }

private:
    enum class Kind : uint8_t { Texture, Svg, Fill, FillViewport };
    struct Item {
        Kind kind = Kind::Texture;
        const Texture* tex = nullptr;
        std::string_view svgPath;
        TextureSlot* slot = nullptr;
        Vec2 position, size, pivot;
        float rotationDeg = 0;
        bool flipX = false, flipY = false;
        Color color;
        SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    };
    struct SortKey {
        int groupLayer = 0;
        int groupOrder = 0;
        uint32_t groupStart = 0;  // keeps a group together among equal group keys
        int layer = 0;
        int order = 0;
        uint32_t index = 0;  // submission order, which also finds the item
    };
    struct GroupStart {
        const SortingGroup* group = nullptr;
        uint32_t index = 0;
    };
    struct Layer {
        std::vector<Item> items;
        std::vector<SortKey> keys;
        std::vector<GroupStart> groupStarts;
        void Add(const Item& item, int layer, int order);
        void Add(const Item& item, const SpriteDraw& draw);
        void Clear();
        uint32_t StartOf(const SortingGroup* group);
    };
    struct Corners {
        Vec2 p[4];  // screen pixels: top-left, top-right, bottom-right, bottom-left
    };
    struct Box {
        float minX, minY, maxX, maxY;
    };
    // An on-screen quad of this pass, with its art, in the order it is drawn.
    struct Visible {
        uint32_t item = 0;
        Corners corners;
        const Texture* texture = nullptr;
        bool masked = false;
        Box box{};
        uint32_t batch = 0;  // which draw call of the pass it goes out in
        uint32_t seq = 0;    // its place in the asked-for order
    };

    template <class Draw>
    static Item MakeItem(const Draw& draw, Kind kind);
    void DrawLayer(Layer& layer, bool inWorld, RenderBackend& backend, const CameraView& camera);
    // Reorders visible_ so that quads of one texture share a batch wherever
    // nothing of another texture drawn between them covers them.
    void OrderForBatches();
    static Box BoundsOf(const Corners& corners);
    static bool Overlaps(const Box& a, const Box& b);
    static Corners WorldCorners(const Item& item, const CameraView& camera);
    static Corners ScreenCorners(const Item& item);
    static bool IsOffScreen(const Corners& corners, Vec2Int viewport);
    // Within two viewport widths of the viewport (a neighbouring room, a room below).
    static bool IsNearScreen(const Corners& corners, Vec2Int viewport);
    const Texture* Resolve(const Item& item, Vec2 pixelSize);
    // Notes the art of the on-screen quads from `first` on that is not made yet.
    void WantFrom(const Layer& layer, size_t first, bool inWorld, const CameraView& camera);
    static bool SameBatch(const Texture* a, const Texture* b);
    // The texture coordinate of a quad's corner, inside the texture's part of its page.
    static SDL_FPoint UvOf(const Item& item, const Texture* texture, int corner);
    void AddQuad(const Corners& corners, const Item& item, const Texture* texture);
    void AddMaskedQuad(const Corners& corners, const Item& item, const Texture* texture);
    void PlaceMasksOnScreen(const CameraView& camera);
    void EmitBatch(RenderBackend& backend);

    TextureCache* svgCache_;
    Layer world_;
    Layer screen_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<MaskShape> worldMasks_;
    std::vector<MaskShape> screenMasks_;
    std::vector<Visible> visible_;
    std::vector<const Texture*> batchTextures_;  // of this pass's batches, in order
    const Texture* batchTexture_ = nullptr;
    int culled_ = 0;
};

}  // namespace eng
