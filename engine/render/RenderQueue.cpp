/*
 * Turns a frame's submitted quads into few DrawGeometry calls. Submissions become items with sort
 * keys in a world or a screen layer; DrawLayer sorts the keys, works out corners in pixels, drops
 * what is off screen, finds the art, regroups the rest by texture and fills one vertex and one
 * index buffer for EmitBatch to hand over. Masks arrive in world units and are moved to the screen
 * before the world is drawn, since clipping happens in pixels. FlushWorld has to run before
 * FlushScreen, which empties both layers and the masks. Both passes share the same scratch lists.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace eng {
namespace {

// Same corner order as Corners: top-left, top-right, bottom-right, bottom-left, with v growing
// downwards. WorldCorners and ScreenCorners must list their points in this order too, or the art
// comes out turned or mirrored.
constexpr float kUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Turns about the origin, so callers pass points measured from the pivot: with cosA 0 and sinA 1,
// (1, 0) becomes (0, 1).
Vec2 Rotate(Vec2 v, float cosA, float sinA) {
    return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA};
}

// Takes off a thousandth before rounding up, so float noise does not ask for art one pixel larger:
// 64.0005 gives 64, while 64.01 gives 65. The sign is dropped, so a negative side asks for the
// same art as a positive one.
int PixelsFor(float side) {
    return int(std::ceil(std::fabs(side) - 1e-3f));
}

// Appends each clipped piece as a triangle fan.
class BatchSink : public ClipSink {
public:
    BatchSink(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_Color color)
        : vertices_(vertices), indices_(indices), color_(color) {}

    void Add(const ClipPolygon& piece) override {
        const int base = int(vertices_.size());
        for (int i = 0; i < piece.count; ++i) {
            const ClipVertex& v = piece.vertices[i];
            vertices_.push_back(SDL_Vertex{{v.position.x, v.position.y}, color_, {v.uv.x, v.uv.y}});
        }
        // Five points give the triangles (0,1,2), (0,2,3) and (0,3,4), each offset by base. A fan
        // from the first point fills the outline exactly only if the piece is convex.
        for (int i = 1; i + 1 < piece.count; ++i) {
            indices_.push_back(base);
            indices_.push_back(base + i);
            indices_.push_back(base + i + 1);
        }
    }

private:
    // References to the queue's own buffers, so cut pieces join the open batch beside uncut quads.
    std::vector<SDL_Vertex>& vertices_;
    std::vector<int>& indices_;
    SDL_Color color_;
};

}  // namespace

RenderQueue::RenderQueue(TextureCache* svgCache) : svgCache_(svgCache) {}

void RenderQueue::Layer::Add(const Item& item, int layer, int order) {
    const uint32_t index = uint32_t(items.size());
    // A quad outside any group acts as a group of one: its own layer and order serve as the group
    // keys and its own index as the group start.
    keys.push_back(SortKey{layer, order, index, layer, order, index});
    items.push_back(item);
}

void RenderQueue::Layer::Add(const Item& item, const SpriteDraw& draw) {
    if (!draw.sortingGroup) {
        Add(item, draw.sortingLayer, draw.order);
        return;
    }
    // The group start is the index of the group's first quad. If that is 5 and a later member has
    // index 9, both carry 5, so an ungrouped quad with index 7 and equal group keys sorts after
    // both instead of between them.
    const uint32_t index = uint32_t(items.size());
    keys.push_back(
        SortKey{draw.groupLayer, draw.groupOrder, StartOf(draw.sortingGroup), draw.sortingLayer, draw.order, index});
    items.push_back(item);
}

// Must run before the item is pushed: for a group not seen yet, items.size() is the index its
// first quad is about to get. The group pointer is only compared, never followed.
uint32_t RenderQueue::Layer::StartOf(const SortingGroup* group) {
    // A frame has few groups, and a group's quads mostly come in a row.
    for (auto it = groupStarts.rbegin(); it != groupStarts.rend(); ++it) {
        if (it->group == group) return it->index;
    }
    groupStarts.push_back(GroupStart{group, uint32_t(items.size())});
    return groupStarts.back().index;
}

void RenderQueue::Layer::Clear() {
    items.clear();
    keys.clear();
    groupStarts.clear();
}

template <class Draw>
RenderQueue::Item RenderQueue::MakeItem(const Draw& draw, Kind kind) {
    Item item;
    item.kind = kind;
    // A draw without a ready texture is taken as SVG art, to be found by path at flush time. Fills
    // keep their kind, whatever their texture fields hold.
    if (kind == Kind::Texture && !draw.tex) item.kind = Kind::Svg;
    item.tex = draw.tex;
    item.svgPath = draw.svgPath;
    item.slot = draw.slot;
    item.position = draw.position;
    item.size = draw.size;
    item.pivot = draw.pivot;
    item.rotationDeg = draw.rotationDeg;
    item.flipX = draw.flipX;
    item.flipY = draw.flipY;
    item.color = draw.color;
    // ScreenDraw has no such field; screen items keep None and are never clipped.
    if constexpr (std::is_same_v<Draw, SpriteDraw>) item.maskInteraction = draw.maskInteraction;
    return item;
}

void RenderQueue::Submit(const SpriteDraw& draw) {
    world_.Add(MakeItem(draw, Kind::Texture), draw);
}

void RenderQueue::Submit(const ScreenDraw& draw) {
    screen_.Add(MakeItem(draw, Kind::Texture), draw.sortingLayer, draw.order);
}

void RenderQueue::SubmitFill(const SpriteDraw& draw) {
    world_.Add(MakeItem(draw, Kind::Fill), draw);
}

void RenderQueue::SubmitFill(const ScreenDraw& draw) {
    screen_.Add(MakeItem(draw, Kind::Fill), draw.sortingLayer, draw.order);
}

// Position and size stay unset here, because the viewport is known only at flush time; DrawLayer
// fills them in from the camera.
void RenderQueue::FillScreen(Color color, int sortingLayer, int order) {
    Item item;
    item.kind = Kind::FillViewport;
    item.color = color;
    screen_.Add(item, sortingLayer, order);
}

bool RenderQueue::SubmitMask(const Vec2* worldPoints, int count) {
    MaskShape shape;
    if (!MaskShape::Make(worldPoints, count, shape)) return false;
    worldMasks_.push_back(shape);
    return true;
}

void RenderQueue::Clear() {
    world_.Clear();
    screen_.Clear();
    worldMasks_.clear();
}

// Has to run before the world pass, because DrawLayer, WantFrom and AddMaskedQuad read
// screenMasks_. The shape is made anew from the moved points, and one that MaskShape::Make turns
// down on screen is left out for this frame.
void RenderQueue::PlaceMasksOnScreen(const CameraView& camera) {
    screenMasks_.clear();
    for (const MaskShape& world : worldMasks_) {
        Vec2 points[MaskShape::kMaxPoints];
        for (int i = 0; i < world.count; ++i)
            points[i] = camera.WorldToScreen(world.points[i]);
        MaskShape screen;
        if (MaskShape::Make(points, world.count, screen)) screenMasks_.push_back(screen);
    }
}

void RenderQueue::Flush(RenderBackend& backend, const CameraView& camera) {
    FlushWorld(backend, camera);
    FlushScreen(backend, camera);
}

void RenderQueue::FlushWorld(RenderBackend& backend, const CameraView& camera) {
    // Reset only here, so the count covers the world and screen passes together.
    culled_ = 0;
    PlaceMasksOnScreen(camera);
    DrawLayer(world_, true, backend, camera);
}

void RenderQueue::FlushScreen(RenderBackend& backend, const CameraView& camera) {
    DrawLayer(screen_, false, backend, camera);
    Clear();
}

void RenderQueue::DrawLayer(Layer& layer, bool inWorld, RenderBackend& backend, const CameraView& camera) {
    // The index makes every key distinct, so a plain sort is stable and,
    // unlike std::stable_sort, needs no scratch buffer.
    std::sort(layer.keys.begin(), layer.keys.end(), [](const SortKey& a, const SortKey& b) {
        if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
        if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
        if (a.groupStart != b.groupStart) return a.groupStart < b.groupStart;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.index < b.index;
    });
    const float ppu = camera.PixelsPerUnit();
    // Limits the gathering of missing art to once per pass; art still missing after that is asked
    // for one piece at a time through GetSvg.
    bool gathered = false;
    visible_.clear();
    for (size_t k = 0; k < layer.keys.size(); ++k) {
        Item& item = layer.items[layer.keys[k].index];
        if (item.kind == Kind::FillViewport) {
            item.position = {0, 0};
            item.pivot = {0, 0};
            item.size = {float(camera.viewport.x), float(camera.viewport.y)};
        }
        // From here on both layers are in viewport pixels with y down, so culling, overlap tests
        // and clipping need no separate world and screen versions.
        const Corners corners = inWorld ? WorldCorners(item, camera) : ScreenCorners(item);
        if (IsOffScreen(corners, camera.viewport)) {
            ++culled_;
            // The rooms beside this one come on screen soon: have their art made ahead.
            if (inWorld && item.kind == Kind::Svg && svgCache_ && IsNearScreen(corners, camera.viewport))
                svgCache_->Prefetch(item.svgPath, PixelsFor(item.size.x * ppu), PixelsFor(item.size.y * ppu));
            continue;
        }
        const bool masked = inWorld && item.maskInteraction != SpriteMaskInteraction::None;
        // With no mask on screen nothing can be inside one, so the quad is dropped before its art
        // is looked up. A quad visible outside masks goes on and is drawn whole.
        if (masked && item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask && screenMasks_.empty())
            continue;
        // World sizes are in units and screen sizes already in pixels: 2 units at 100 pixels per
        // unit ask for art 200 pixels wide.
        const Vec2 pixelSize = inWorld ? item.size * ppu : item.size;
        const Texture* texture = nullptr;
        if (item.kind == Kind::Svg && svgCache_ && !item.svgPath.empty()) {
            const int w = PixelsFor(pixelSize.x), h = PixelsFor(pixelSize.y);
            texture = item.slot ? svgCache_->Find(*item.slot, item.svgPath, w, h) : svgCache_->Find(item.svgPath, w, h);
            if (!texture && !gathered) {
                // The first missing art of this pass: have it and the rest made together.
                gathered = true;
                WantFrom(layer, k, inWorld, camera);
                // The interface is drawn after the world, so its missing art joins the same round
                // of making. Its keys are not sorted yet, which does not matter when the whole
                // layer is walked.
                if (inWorld) WantFrom(screen_, 0, false, camera);
                svgCache_->MakeWanted();
            }
            if (!texture)
                texture = item.slot ? svgCache_->GetSvg(*item.slot, item.svgPath, w, h)
                                    : svgCache_->GetSvg(item.svgPath, w, h);
        } else {
            texture = Resolve(item, pixelSize);
        }
        // A fill is meant to have no texture. Any other quad that ends up without one is skipped,
        // or it would show as a plain coloured rectangle.
        const bool isFill = item.kind == Kind::Fill || item.kind == Kind::FillViewport;
        if (!isFill && !texture) continue;
        visible_.push_back(Visible{layer.keys[k].index, corners, texture, masked});
    }
    OrderForBatches();
    for (const Visible& quad : visible_) {
        const Item& item = layer.items[quad.item];
        // Quads now come batch by batch, so a change of texture marks the end of a batch.
        if (!vertices_.empty() && !SameBatch(quad.texture, batchTexture_)) EmitBatch(backend);
        // Tests the buffer and not the texture, because a masked quad may be cut away completely
        // and add nothing; the next quad then still sets the right texture.
        if (vertices_.empty()) batchTexture_ = quad.texture;
        if (quad.masked)
            AddMaskedQuad(quad.corners, item, quad.texture);
        else
            AddQuad(quad.corners, item, quad.texture);
    }
    // The loop emits only when the texture changes, so the last batch is still waiting here.
    EmitBatch(backend);
}

void RenderQueue::OrderForBatches() {
    // A quad joins the last batch of its texture when no later batch covers
    // any of its pixels, so it may move earlier past quads of other textures
    // that it does not touch; otherwise it starts a new batch at the end.
    // Two quads that overlap keep their order, so the picture is the same to
    // the byte, and quads of one texture in a row always share a batch.
    batchTextures_.clear();
    // Say A and C share a texture and B, between them, has another. If C lies clear of B, it joins
    // A's batch and two calls go out: A and C, then B. If C overlaps B, lastUnder is 1, batch 0 is
    // out of reach and C opens batch 2. Each quad is checked against those before it, so the work
    // grows with the square of the visible count.
    for (uint32_t i = 0; i < visible_.size(); ++i) {
        Visible& quad = visible_[i];
        quad.seq = i;
        quad.box = BoundsOf(quad.corners);
        int lastUnder = -1;  // the last batch with a quad under this one
        for (uint32_t j = 0; j < i; ++j) {
            const Visible& under = visible_[j];
            if (int(under.batch) > lastUnder && Overlaps(quad.box, under.box)) lastUnder = int(under.batch);
        }
        int join = -1;
        // Batch lastUnder itself may be joined, since seq keeps the order within a batch. The
        // search runs from the newest batch back, and max keeps the index from going below 0 when
        // nothing lies under the quad.
        for (int k = int(batchTextures_.size()) - 1; k >= std::max(lastUnder, 0); --k) {
            if (SameBatch(batchTextures_[size_t(k)], quad.texture)) {
                join = k;
                break;
            }
        }
        if (join < 0) {
            join = int(batchTextures_.size());
            batchTextures_.push_back(quad.texture);
        }
        quad.batch = uint32_t(join);
    }
    // Every key is distinct (seq), so a plain sort keeps the order asked for.
    std::sort(visible_.begin(), visible_.end(), [](const Visible& a, const Visible& b) {
        if (a.batch != b.batch) return a.batch < b.batch;
        return a.seq < b.seq;
    });
}

// The box is upright, so for a turned quad it is larger than the quad. That can report an overlap
// where there is none, which may cost a draw call but never changes the picture.
RenderQueue::Box RenderQueue::BoundsOf(const Corners& corners) {
    Box box{corners.p[0].x, corners.p[0].y, corners.p[0].x, corners.p[0].y};
    for (const Vec2& p : corners.p) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

bool RenderQueue::Overlaps(const Box& a, const Box& b) {
    // A pixel of slack: a triangle's edge pixels may round either way.
    constexpr float kSlack = 1.0f;
    // Boxes ending at x = 10 and starting at 10.5 still count as overlapping, as 10.5 < 11; from
    // 11 on they are apart.
    return a.minX < b.maxX + kSlack && b.minX < a.maxX + kSlack && a.minY < b.maxY + kSlack && b.minY < a.maxY + kSlack;
}

// Applies the same tests and size rounding as DrawLayer, so that the art made ahead is the art it
// then looks up. `first` is a place in the sorted keys, not an item index. Needs svgCache_ to be
// set, which the caller has checked.
void RenderQueue::WantFrom(const Layer& layer, size_t first, bool inWorld, const CameraView& camera) {
    const float ppu = camera.PixelsPerUnit();
    for (size_t k = first; k < layer.keys.size(); ++k) {
        const Item& item = layer.items[layer.keys[k].index];
        if (item.kind != Kind::Svg || item.svgPath.empty()) continue;
        if (IsOffScreen(inWorld ? WorldCorners(item, camera) : ScreenCorners(item), camera.viewport)) continue;
        const bool masked = inWorld && item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
        if (masked && screenMasks_.empty()) continue;
        const Vec2 pixelSize = inWorld ? item.size * ppu : item.size;
        svgCache_->Want(item.svgPath, PixelsFor(pixelSize.x), PixelsFor(pixelSize.y));
    }
}

RenderQueue::Corners RenderQueue::WorldCorners(const Item& item, const CameraView& camera) {
    // The pivot is a fraction of the size, and the corners are measured from it: width 2 with
    // pivot 0.5 gives left -1 and right 1. Position therefore places the pivot, and the turn goes
    // about it.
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
    // Here y points down, so top is the smaller value and pivot 0,0 puts the position at the
    // top-left corner.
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
    // A quad that only touches an edge from outside covers no pixel and counts as off screen.
    return maxX <= 0 || maxY <= 0 || minX >= float(viewport.x) || minY >= float(viewport.y);
}

bool RenderQueue::IsNearScreen(const Corners& corners, Vec2Int viewport) {
    // The viewport's width sets the reach in both directions: at 1920 by 1080 it is 3840, so x may
    // run from -3840 to 5760 and y from -3840 to 4920.
    const float reach = 2.0f * float(viewport.x);
    float minX = corners.p[0].x, maxX = minX, minY = corners.p[0].y, maxY = minY;
    for (const Vec2& p : corners.p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX > -reach && minX < float(viewport.x) + reach && maxY > -reach && minY < float(viewport.y) + reach;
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

bool RenderQueue::SameBatch(const Texture* a, const Texture* b) {
    // Art on one atlas page shares its SDL texture; headless textures have none.
    if (a && b && a->sdl) return a->sdl == b->sdl;
    return a == b;
}

SDL_FPoint RenderQueue::UvOf(const Item& item, const Texture* texture, int corner) {
    // Flipping swaps texture coordinates and leaves the corners alone, so position, pivot and mask
    // clipping are unaffected. For art at u 0.25 to 0.5 on its page, a flipped left corner gets u
    // = 1 and so 0.5.
    const float u = item.flipX ? 1 - kUv[corner][0] : kUv[corner][0];
    const float v = item.flipY ? 1 - kUv[corner][1] : kUv[corner][1];
    if (!texture) return {u, v};
    return {texture->u0 + u * (texture->u1 - texture->u0), texture->v0 + v * (texture->v1 - texture->v0)};
}

void RenderQueue::AddQuad(const Corners& corners, const Item& item, const Texture* texture) {
    const SDL_Color color = ToSdlColor(item.color);
    // Indices count from the start of the batch: a second quad has base 4 and adds 4, 5, 6, 4, 6,
    // 7.
    const int base = int(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(SDL_Vertex{{corners.p[i].x, corners.p[i].y}, color, UvOf(item, texture, i)});
    for (int index : kQuadIndices)
        indices_.push_back(base + index);
}

void RenderQueue::AddMaskedQuad(const Corners& corners, const Item& item, const Texture* texture) {
    ClipPolygon quad;
    for (int i = 0; i < 4; ++i) {
        // Flips and the place on the page are worked out before the cut, because BatchSink copies
        // the coordinates of the pieces as they are.
        const SDL_FPoint uv = UvOf(item, texture, i);
        quad.Add(ClipVertex{corners.p[i], {uv.x, uv.y}});
    }
    BatchSink sink(vertices_, indices_, ToSdlColor(item.color));
    const int maskCount = int(screenMasks_.size());
    if (item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask)
        MaskClip::Inside(quad, screenMasks_.data(), maskCount, sink);
    else
        MaskClip::Outside(quad, screenMasks_.data(), maskCount, sink);
}

void RenderQueue::EmitBatch(RenderBackend& backend) {
    // Nothing is waiting when a pass had no visible quads or the masks cut them all away; no draw
    // call is spent then.
    if (vertices_.empty()) return;
    backend.DrawGeometry(batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

}  // namespace eng
