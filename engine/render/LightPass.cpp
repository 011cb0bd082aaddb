#include "engine/render/LightPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/AmbientLight.h"
#include "engine/render/Light2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

constexpr float kFanStepRad = 10 * kDegToRad;
// Each gradient sits in a cell with a one-texel border copied from its edge,
// so filtering at a light's rim reads what a texture of its own would.
constexpr int kGradientCell = LightPass::kGradientSize + 2;
constexpr int kGradientStripWidth = kGradientCell * (LightPass::kFalloffSteps + 1);

int FalloffStep(float falloff) {
    return int(std::lround(Clamp(falloff, 0, 1) * LightPass::kFalloffSteps));
}

SDL_Color Tint(const Light2D& light) {
    const float scale = std::max(0.0f, light.intensity) * Clamp(light.color.a, 0, 1);
    return ToSdlColor(Color{light.color.r * scale, light.color.g * scale, light.color.b * scale, 1});
}

}  // namespace

LightPass::~LightPass() {
    ReleaseTextures();
}

float LightPass::Brightness(float distance, float falloff) {
    if (distance >= 1) return 0;
    const float soft = Clamp(falloff, 0, 1);
    const float inner = 1 - soft;
    if (distance <= inner) return 1;
    const float t = (distance - inner) / soft;
    return 1 - t * t * (3 - 2 * t);
}

void LightPass::Draw(RenderBackend& backend, const CameraView& camera) {
    lit_ = false;
    lightCount_ = 0;
    const AmbientLight* ambient = AmbientLight::Active();
    if (!ambient || camera.viewport.x <= 0 || camera.viewport.y <= 0) return;
    SDL_Renderer* renderer = backend.Sdl();
    if (renderer && !PrepareTarget(renderer, camera.viewport)) return;
    const Vec2 toTarget{float(targetSize_.x) / float(camera.viewport.x),
                        float(targetSize_.y) / float(camera.viewport.y)};
    boundsMin_ = targetSize_;
    boundsMax_ = {-1, -1};
    for (const Light2D* light : Light2D::Live()) {
        if (!IsOnScreen(*light, camera)) continue;
        ++lightCount_;
        if (renderer) AddLight(*light, camera, toTarget);
    }
    lit_ = true;
    if (!renderer) return;

    const SDL_Color dark = ToSdlColor(Color{ambient->color.r, ambient->color.g, ambient->color.b, 1});
    SDL_Surface* picture = backend.PictureSurface();
    if (CanMultiplyInto(picture)) {
        PaintLights(dark);
        MultiplyInto(picture, dark);
        batch_.vertices.clear();
        batch_.indices.clear();
        shapes_.clear();
        return;
    }
    shapes_.clear();
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target_);
    SDL_SetRenderDrawColor(renderer, dark.r, dark.g, dark.b, 255);
    SDL_RenderClear(renderer);
    if (!batch_.vertices.empty()) {
        const Texture gradients{Gradients(renderer), kGradientStripWidth, kGradientCell};
        backend.DrawGeometry(&gradients, batch_.vertices.data(), int(batch_.vertices.size()), batch_.indices.data(),
                             int(batch_.indices.size()));
        batch_.vertices.clear();
        batch_.indices.clear();
    }
    SDL_SetRenderTarget(renderer, previous);
    // A plain copy, not geometry: the software renderer filters stretched
    // copies linearly but samples triangles nearest, which would show blocks.
    SDL_RenderCopy(renderer, target_, nullptr, nullptr);
}

void LightPass::GrowBounds(Vec2 centre, Vec2 halfSize) {
    // One texel more each way: the filter reaches that far.
    const int x0 = int(std::floor(centre.x - halfSize.x)) - 1, x1 = int(std::ceil(centre.x + halfSize.x)) + 1;
    const int y0 = int(std::floor(centre.y - halfSize.y)) - 1, y1 = int(std::ceil(centre.y + halfSize.y)) + 1;
    boundsMin_ = {std::max(0, std::min(boundsMin_.x, x0)), std::max(0, std::min(boundsMin_.y, y0))};
    boundsMax_ = {std::min(targetSize_.x - 1, std::max(boundsMax_.x, x1)),
                  std::min(targetSize_.y - 1, std::max(boundsMax_.y, y1))};
}

namespace {

// Output pixel p of a 4x stretch samples between texels lo and lo + 1
// (clamped to 0..n-1), the second weighing w eighths: pixel centres fall at
// 3/8, 1/8, 1/8, 3/8 of a texel from the nearest texel centre.
struct Tap {
    int lo, hi, w;
};
Tap TapFor(int p, int n) {
    static_assert(LightPass::kDownscale == 4);
    static constexpr int kW[4] = {5, 7, 1, 3};
    const int i = p >> 2, r = p & 3;
    const int lo = r < 2 ? i - 1 : i;
    return {std::clamp(lo, 0, n - 1), std::clamp(lo + 1, 0, n - 1), kW[r]};
}

// Output pixels x0..x1 of a texel row, padded with one texel each side
// (`padded` starts at texel firstTexel - 1), eight times their value.
void StretchRow(const Uint8* padded, int firstTexel, int x0, int x1, uint16_t* out) {
    int p = x0;
    const auto one = [&](int pixel) {
        // TapFor without its clamping: the padding stands for it.
        static constexpr int kW[4] = {5, 7, 1, 3};
        const int r = pixel & 3, lo = (pixel >> 2) - (r < 2 ? 1 : 0);
        const Uint8* a = padded + size_t(lo - firstTexel + 1) * 4;
        const unsigned wa = unsigned(8 - kW[r]), wb = unsigned(kW[r]);
        for (int k = 0; k < 4; ++k)
            out[k] = uint16_t(a[k] * wa + a[k + 4] * wb);
        out += 4;
    };
    for (; p <= x1 && (p & 3) != 0; ++p)
        one(p);
    // Whole texels: the four pixels of texel i weigh i - 1, i and i + 1 by
    // (3, 5), (1, 7), (7 to i, 1 to i + 1) and (5, 3).
    for (; p + 3 <= x1; p += 4) {
        const Uint8* a = padded + size_t((p >> 2) - firstTexel) * 4;
        for (int k = 0; k < 4; ++k) {
            const unsigned l = a[k], m = a[k + 4], r = a[k + 8];
            out[k] = uint16_t(3 * l + 5 * m);
            out[4 + k] = uint16_t(l + 7 * m);
            out[8 + k] = uint16_t(7 * m + r);
            out[12 + k] = uint16_t(5 * m + 3 * r);
        }
        out += 16;
    }
    for (; p <= x1; ++p)
        one(p);
}

// Picture bytes times light bytes (255 keeps a byte as it is). Plain loops
// over bytes, so the compiler makes them wide.
void MultiplyBytes(Uint8* picture, const Uint8* light, size_t count) {
    for (size_t k = 0; k < count; ++k)
        picture[k] = Uint8((unsigned(picture[k]) * light[k] + 255) >> 8);
}

// Picture bytes times the light between two stretched rows (weights in
// eighths, values eight times the light). Every step stays within 16 bits,
// and says so, so the compiler keeps it in 16-bit lanes.
void MultiplyFiltered(Uint8* picture, const uint16_t* a, const uint16_t* b, uint16_t wa, uint16_t wb, size_t count) {
    for (size_t k = 0; k < count; ++k) {
        const uint16_t light = uint16_t(uint16_t(uint16_t(a[k] * wa) + uint16_t(b[k] * wb)) >> 6);
        picture[k] = Uint8(uint16_t(uint16_t(picture[k] * light) + 255u) >> 8);
    }
}

}  // namespace

bool LightPass::CanMultiplyInto(const SDL_Surface* picture) const {
    return picture && picture->format->format == SDL_PIXELFORMAT_ARGB8888 && picture->w <= targetSize_.x * kDownscale &&
           picture->h <= targetSize_.y * kDownscale;
}

SDL_Rect LightPass::LitRect() const {
    const bool lit = boundsMin_.x <= boundsMax_.x && boundsMin_.y <= boundsMax_.y;
    return {boundsMin_.x, boundsMin_.y, lit ? boundsMax_.x - boundsMin_.x + 1 : 0,
            lit ? boundsMax_.y - boundsMin_.y + 1 : 0};
}

void LightPass::PaintLights(SDL_Color ambient) {
    const SDL_Rect region = LitRect();
    targetPixels_.assign(size_t(region.w) * size_t(region.h),
                         0xff000000u | Uint32(ambient.r) << 16 | Uint32(ambient.g) << 8 | Uint32(ambient.b));
    for (const Shape& shape : shapes_)
        PaintShape(shape, region);
}

namespace {

// Adds the bytes of b to those of a, each stopping at 255 (four at once).
Uint32 AddBytesSaturated(Uint32 a, Uint32 b) {
    const Uint32 low = (a & 0x7f7f7f7fu) + (b & 0x7f7f7f7fu);
    // Bit 7 of `low` is the carry into each byte's top bit; a carry out of it is two of three set.
    const Uint32 carry = ((a & b) | ((a | b) & low)) & 0x80808080u;
    const Uint32 sum = low ^ ((a ^ b) & 0x80808080u);
    return sum | ((carry >> 7) * 0xffu);
}

}  // namespace

void LightPass::PaintShape(const Shape& shape, const SDL_Rect& region) {
    if (shape.halfSize.x <= 0 || shape.halfSize.y <= 0) return;
    // What the light adds (packed as the buffer's bytes), by squared distance from its centre.
    constexpr int kRings = 512;
    std::array<Uint32, kRings + 1> add{};  // the last: outside the cone, nothing
    const float falloff = float(shape.step) / float(kFalloffSteps);
    for (int i = 0; i < kRings; ++i) {
        const float b = Brightness(std::sqrt((float(i) + 0.5f) / float(kRings)), falloff);
        const Uint32 level = Uint32(b * 255 + 0.5f);
        add[size_t(i)] = ((shape.tint.r * level + 127) / 255) << 16 | ((shape.tint.g * level + 127) / 255) << 8 |
                         ((shape.tint.b * level + 127) / 255);
    }
    const Vec2 c = shape.centre, half = shape.halfSize;
    const float sx = std::cos(shape.startRad), sy = std::sin(shape.startRad);
    const float ex = std::cos(shape.startRad + shape.spanRad), ey = std::sin(shape.startRad + shape.spanRad);
    const bool cone = shape.cone, wide = shape.spanRad > kPi;
    const int y0 = std::max(region.y, int(std::floor(c.y - half.y)));
    const int y1 = std::min(region.y + region.h - 1, int(std::ceil(c.y + half.y)));
    const float invX = 1 / half.x, invY = 1 / half.y;
    for (int y = y0; y <= y1; ++y) {
        const float dy = (float(y) + 0.5f - c.y) * invY;
        const float dy2 = dy * dy;
        if (dy2 >= 1) continue;
        // The texels of this row whose centres the light's disc covers.
        const float reach = half.x * std::sqrt(1 - dy2);
        const int from = std::max(region.x, int(std::floor(c.x - reach - 0.5f)) + 1);
        const int to = std::min(region.x + region.w - 1, int(std::ceil(c.x + reach - 0.5f)) - 1);
        if (to < from) continue;
        // The rings first, in a loop without branches the compiler makes wide; then the adds.
        const int count = to - from + 1;
        if (rings_.size() < size_t(count)) rings_.resize(size_t(count));
        int* ring = rings_.data();
        const float dx0 = (float(from) + 0.5f - c.x) * invX;
        for (int i = 0; i < count; ++i) {
            const float dx = dx0 + float(i) * invX;
            ring[i] = std::min(kRings - 1, int((dx * dx + dy2) * float(kRings)));
        }
        if (cone) {
            for (int i = 0; i < count; ++i) {
                const float dx = dx0 + float(i) * invX;
                // Inside the wedge from the start edge to the end edge (y down, angles turn clockwise).
                const bool afterStart = sx * dy - sy * dx >= 0, beforeEnd = dx * ey - dy * ex >= 0;
                if (wide ? !(afterStart || beforeEnd) : !(afterStart && beforeEnd)) ring[i] = kRings;
            }
        }
        Uint32* row = &targetPixels_[size_t(y - region.y) * size_t(region.w) + size_t(from - region.x)];
        for (int i = 0; i < count; ++i)
            row[i] = AddBytesSaturated(row[i], add[size_t(ring[i])]);
    }
}

void LightPass::MultiplyInto(SDL_Surface* picture, SDL_Color ambient) {
    const SDL_Rect read = LitRect();
    const bool lit = read.w > 0 && read.h > 0;
    // Output pixels whose taps all fall inside the read texels (at the
    // target's edges the taps are clamped, so the edge pixels qualify).
    const auto first = [](int texel) { return texel == 0 ? 0 : texel * kDownscale + 2; };
    const auto last = [](int texel, int texels, int pixels) {
        return texel == texels - 1 ? pixels - 1 : texel * kDownscale + 1;
    };
    const int x0 = lit ? first(boundsMin_.x) : 0,
              x1 = lit ? std::min(picture->w - 1, last(boundsMax_.x, targetSize_.x, picture->w)) : -1;
    const int y0 = lit ? first(boundsMin_.y) : 0,
              y1 = lit ? std::min(picture->h - 1, last(boundsMax_.y, targetSize_.y, picture->h)) : -1;
    const size_t litWidth = size_t(std::max(0, x1 - x0 + 1));

    // Each read row stretched across, eight times its value per byte. The
    // row is padded with its edge texels, which is what the taps' clamping
    // at the buffer's edges reads (elsewhere the lit pixels' taps stay inside).
    stretchedRows_.resize(size_t(read.h) * litWidth * 4);
    paddedRow_.resize(size_t(read.w + 2) * 4);
    for (int j = 0; j < read.h; ++j) {
        const Uint8* texels = reinterpret_cast<const Uint8*>(&targetPixels_[size_t(j) * size_t(read.w)]);
        Uint8* padded = paddedRow_.data();
        std::copy(texels, texels + 4, padded);
        std::copy(texels, texels + size_t(read.w) * 4, padded + 4);
        std::copy(texels + size_t(read.w - 1) * 4, texels + size_t(read.w) * 4, padded + size_t(read.w + 1) * 4);
        StretchRow(padded, read.x, x0, x1, &stretchedRows_[size_t(j) * litWidth * 4]);
    }
    darkRow_.resize(size_t(picture->w) * 4);
    for (size_t k = 0; k < darkRow_.size(); k += 4) {
        // ARGB8888 in memory order.
        darkRow_[k] = ambient.b;
        darkRow_[k + 1] = ambient.g;
        darkRow_[k + 2] = ambient.r;
        darkRow_[k + 3] = 255;
    }
    const Uint8* dark = darkRow_.data();

    if (SDL_MUSTLOCK(picture)) SDL_LockSurface(picture);
    for (int y = 0; y < picture->h; ++y) {
        Uint8* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        if (y < y0 || y > y1 || litWidth == 0) {
            MultiplyBytes(row, dark, size_t(picture->w) * 4);
            continue;
        }
        const Tap t = TapFor(y, targetSize_.y);
        const uint16_t* a = &stretchedRows_[size_t(t.lo - read.y) * litWidth * 4];
        const uint16_t* b = &stretchedRows_[size_t(t.hi - read.y) * litWidth * 4];
        const unsigned wa = unsigned(8 - t.w), wb = unsigned(t.w);
        MultiplyBytes(row, dark, size_t(x0) * 4);
        MultiplyFiltered(row + size_t(x0) * 4, a, b, uint16_t(wa), uint16_t(wb), litWidth * 4);
        MultiplyBytes(row + size_t(x1 + 1) * 4, dark, size_t(picture->w - x1 - 1) * 4);
    }
    if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
}

bool LightPass::IsOnScreen(const Light2D& light, const CameraView& camera) const {
    if (light.radius <= 0 || light.intensity <= 0 || light.coneAngle <= 0) return false;
    const Vec2 centre = camera.WorldToScreen(light.transform().position().xy());
    const float r = light.radius * camera.PixelsPerUnit();
    return centre.x + r > 0 && centre.y + r > 0 && centre.x - r < float(camera.viewport.x) &&
           centre.y - r < float(camera.viewport.y);
}

void LightPass::AddLight(const Light2D& light, const CameraView& camera, Vec2 toTarget) {
    const Vec2 screen = camera.WorldToScreen(light.transform().position().xy());
    const Vec2 centre{screen.x * toTarget.x, screen.y * toTarget.y};
    const float r = light.radius * camera.PixelsPerUnit();
    const Vec2 halfSize{r * toTarget.x, r * toTarget.y};
    GrowBounds(centre, halfSize);
    const int step = FalloffStep(light.falloff);
    const SDL_Color tint = Tint(light);
    if (!light.IsCone()) {
        AddPointQuad(batch_, step, centre, halfSize, tint);
        shapes_.push_back(Shape{centre, halfSize, step, tint});
        return;
    }
    const Vec2 dir = light.Direction();
    // World y is up and screen y is down, so a world angle turns the other way on screen.
    const float aimRad = -std::atan2(dir.y, dir.x);
    const float spanRad = light.coneAngle * kDegToRad;
    AddConeFan(batch_, step, centre, halfSize, aimRad - spanRad / 2, spanRad, tint);
    shapes_.push_back(Shape{centre, halfSize, step, tint, true, aimRad - spanRad / 2, spanRad});
}

SDL_FPoint LightPass::GradientUv(int step, float u, float v) {
    const float x = float(step * kGradientCell + 1) + u * float(kGradientSize);
    const float y = 1.0f + v * float(kGradientSize);
    return {x / float(kGradientStripWidth), y / float(kGradientCell)};
}

void LightPass::AddPointQuad(Batch& batch, int step, Vec2 centre, Vec2 halfSize, SDL_Color tint) {
    const int base = int(batch.vertices.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& c : corners) {
        batch.vertices.push_back(SDL_Vertex{{centre.x + c[0] * halfSize.x, centre.y + c[1] * halfSize.y},
                                            tint,
                                            GradientUv(step, (c[0] + 1) / 2, (c[1] + 1) / 2)});
    }
    for (int index : {0, 1, 2, 0, 2, 3})
        batch.indices.push_back(base + index);
}

void LightPass::AddConeFan(Batch& batch, int step, Vec2 centre, Vec2 halfSize, float startRad, float spanRad,
                           SDL_Color tint) {
    const int base = int(batch.vertices.size());
    batch.vertices.push_back(SDL_Vertex{{centre.x, centre.y}, tint, GradientUv(step, 0.5f, 0.5f)});
    const int segments = std::max(1, int(std::ceil(spanRad / kFanStepRad)));
    for (int i = 0; i <= segments; ++i) {
        const float a = startRad + spanRad * float(i) / float(segments);
        const float cx = std::cos(a), cy = std::sin(a);
        batch.vertices.push_back(SDL_Vertex{{centre.x + cx * halfSize.x, centre.y + cy * halfSize.y},
                                            tint,
                                            GradientUv(step, (cx + 1) / 2, (cy + 1) / 2)});
    }
    for (int i = 1; i <= segments; ++i) {
        batch.indices.push_back(base);
        batch.indices.push_back(base + i);
        batch.indices.push_back(base + i + 1);
    }
}

bool LightPass::PrepareTarget(SDL_Renderer* renderer, Vec2Int viewport) {
    if (renderer != renderer_) {
        ReleaseTextures();
        renderer_ = renderer;
    }
    const Vec2Int size{std::max(1, (viewport.x + kDownscale - 1) / kDownscale),
                       std::max(1, (viewport.y + kDownscale - 1) / kDownscale)};
    if (target_ && size == targetSize_) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!target_) {
        if (!warned_) Log::Warn(std::string("lighting is off: cannot make its render target: ") + SDL_GetError());
        warned_ = true;
        return false;
    }
    targetSize_ = size;
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_MOD);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    return true;
}

SDL_Texture* LightPass::Gradients(SDL_Renderer* renderer) {
    if (gradients_) return gradients_;
    std::vector<Uint32> pixels(size_t(kGradientStripWidth * kGradientCell));
    const float half = kGradientSize / 2.0f;
    for (int step = 0; step <= kFalloffSteps; ++step) {
        const float falloff = float(step) / float(kFalloffSteps);
        for (int cy = 0; cy < kGradientCell; ++cy) {
            const int y = std::clamp(cy - 1, 0, kGradientSize - 1);
            for (int cx = 0; cx < kGradientCell; ++cx) {
                const int x = std::clamp(cx - 1, 0, kGradientSize - 1);
                const float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
                const Uint32 v = Uint32(Brightness(std::sqrt(dx * dx + dy * dy), falloff) * 255 + 0.5f);
                // Opaque, the light in the colour: additive blending then adds it as it is.
                pixels[size_t(cy * kGradientStripWidth + step * kGradientCell + cx)] =
                    0xff000000u | (v << 16) | (v << 8) | v;
            }
        }
    }
    gradients_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kGradientStripWidth,
                                   kGradientCell);
    if (!gradients_) return nullptr;
    SDL_UpdateTexture(gradients_, nullptr, pixels.data(), kGradientStripWidth * int(sizeof(Uint32)));
    SDL_SetTextureBlendMode(gradients_, SDL_BLENDMODE_ADD);
    SDL_SetTextureScaleMode(gradients_, SDL_ScaleModeLinear);
    return gradients_;
}

void LightPass::ReleaseTextures() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetSize_ = {};
    if (gradients_) SDL_DestroyTexture(gradients_);
    gradients_ = nullptr;
}

}  // namespace eng
