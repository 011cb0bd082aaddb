#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

Vec2 Rotate(Vec2 v, float cosA, float sinA) {
    return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA};
}

int PixelsFor(float side) {
    return int(std::ceil(std::fabs(side) - 1e-3f));
}

}  // namespace

RenderQueue::RenderQueue(TextureCache* svgCache) : svgCache_(svgCache) {}

void RenderQueue::Layer::Add(const Item& item, int layer, int order) {
    keys.push_back(SortKey{layer, order, uint32_t(items.size())});
    items.push_back(item);
}

void RenderQueue::Layer::Clear() {
    items.clear();
    keys.clear();
}

template <class Draw>
RenderQueue::Item RenderQueue::MakeItem(const Draw& draw, Kind kind) {
    Item item;
    item.kind = kind;
    if (kind == Kind::Texture && !draw.tex) item.kind = Kind::Svg;
    item.tex = draw.tex;
    item.svgPath = draw.svgPath;
    item.position = draw.position;
    item.size = draw.size;
    item.pivot = draw.pivot;
    item.rotationDeg = draw.rotationDeg;
    item.flipX = draw.flipX;
    item.flipY = draw.flipY;
    item.color = draw.color;
    return item;
}

void RenderQueue::Submit(const SpriteDraw& draw) {
    world_.Add(MakeItem(draw, Kind::Texture), draw.sortingLayer, draw.order);
}

void RenderQueue::Submit(const ScreenDraw& draw) {
    screen_.Add(MakeItem(draw, Kind::Texture), draw.sortingLayer, draw.order);
}

void RenderQueue::SubmitFill(const SpriteDraw& draw) {
    world_.Add(MakeItem(draw, Kind::Fill), draw.sortingLayer, draw.order);
}

void RenderQueue::SubmitFill(const ScreenDraw& draw) {
    screen_.Add(MakeItem(draw, Kind::Fill), draw.sortingLayer, draw.order);
}

void RenderQueue::FillScreen(Color color, int sortingLayer, int order) {
    Item item;
    item.kind = Kind::FillViewport;
    item.color = color;
    screen_.Add(item, sortingLayer, order);
}

void RenderQueue::Clear() {
    world_.Clear();
    screen_.Clear();
}

void RenderQueue::Flush(RenderBackend& backend, const CameraView& camera) {
    culled_ = 0;
    DrawLayer(world_, true, backend, camera);
    DrawLayer(screen_, false, backend, camera);
    Clear();
}

void RenderQueue::DrawLayer(Layer& layer, bool inWorld, RenderBackend& backend, const CameraView& camera) {
    // The index makes every key distinct, so a plain sort is stable and,
    // unlike std::stable_sort, needs no scratch buffer.
    std::sort(layer.keys.begin(), layer.keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    const float ppu = camera.PixelsPerUnit();
    for (const SortKey& key : layer.keys) {
        Item& item = layer.items[key.index];
        if (item.kind == Kind::FillViewport) {
            item.position = {0, 0};
            item.pivot = {0, 0};
            item.size = {float(camera.viewport.x), float(camera.viewport.y)};
        }
        const Corners corners = inWorld ? WorldCorners(item, camera) : ScreenCorners(item);
        if (IsOffScreen(corners, camera.viewport)) {
            ++culled_;
            continue;
        }
        const Vec2 pixelSize = inWorld ? item.size * ppu : item.size;
        const Texture* texture = Resolve(item, pixelSize);
        const bool isFill = item.kind == Kind::Fill || item.kind == Kind::FillViewport;
        if (!isFill && !texture) continue;
        if (!vertices_.empty() && texture != batchTexture_) EmitBatch(backend);
        batchTexture_ = texture;
        AddQuad(corners, item);
    }
    EmitBatch(backend);
}

RenderQueue::Corners RenderQueue::WorldCorners(const Item& item, const CameraView& camera) {
    const float left = -item.pivot.x * item.size.x, right = left + item.size.x;
    const float bottom = -item.pivot.y * item.size.y, top = bottom + item.size.y;
    const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    const float radians = item.rotationDeg * kDegToRad;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    Corners corners;
    for (int i = 0; i < 4; ++i)
        corners.p[i] = camera.WorldToScreen(item.position + Rotate(local[i], cosA, sinA));
    return corners;
}

RenderQueue::Corners RenderQueue::ScreenCorners(const Item& item) {
    const float left = -item.pivot.x * item.size.x, right = left + item.size.x;
    const float top = -item.pivot.y * item.size.y, bottom = top + item.size.y;
    const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    // With y down, a counter-clockwise turn as seen is a negative angle.
    const float radians = -item.rotationDeg * kDegToRad;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    Corners corners;
    for (int i = 0; i < 4; ++i)
        corners.p[i] = item.position + Rotate(local[i], cosA, sinA);
    return corners;
}

bool RenderQueue::IsOffScreen(const Corners& corners, Vec2Int viewport) {
    float minX = corners.p[0].x, maxX = minX, minY = corners.p[0].y, maxY = minY;
    for (const Vec2& p : corners.p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX <= 0 || maxY <= 0 || minX >= float(viewport.x) || minY >= float(viewport.y);
}

const Texture* RenderQueue::Resolve(const Item& item, Vec2 pixelSize) {
    switch (item.kind) {
        case Kind::Texture:
            return item.tex;
        case Kind::Svg:
            if (!svgCache_ || item.svgPath.empty()) return nullptr;
            return svgCache_->GetSvg(item.svgPath, PixelsFor(pixelSize.x), PixelsFor(pixelSize.y));
        default:
            return nullptr;
    }
}

void RenderQueue::AddQuad(const Corners& corners, const Item& item) {
    const SDL_Color color = ToSdlColor(item.color);
    const int base = int(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const float u = item.flipX ? 1 - kUv[i][0] : kUv[i][0];
        const float v = item.flipY ? 1 - kUv[i][1] : kUv[i][1];
        vertices_.push_back(SDL_Vertex{{corners.p[i].x, corners.p[i].y}, color, {u, v}});
    }
    for (int index : kQuadIndices)
        indices_.push_back(base + index);
}

void RenderQueue::EmitBatch(RenderBackend& backend) {
    if (vertices_.empty()) return;
    backend.DrawGeometry(batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace eng
