#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace eng {
namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
constexpr float kFullUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Smaller quads stretch quickly enough; a kept picture is a whole screen.
constexpr int kKeptAreaDivisor = 4;

// A white, unflipped quad over the whole texture, with sides along the axes:
// the software renderer draws it as one stretched copy.
bool IsPlainQuad(const SDL_Vertex* v, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount != 4 || indexCount != 6 || !std::equal(indices, indices + 6, kQuadIndices)) return false;
    for (int i = 0; i < 4; ++i) {
        const SDL_Color c = v[i].color;
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
        if (v[i].tex_coord.x != kFullUv[i][0] || v[i].tex_coord.y != kFullUv[i][1]) return false;
    }
    return v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
           v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x &&
           v[1].position.x > v[0].position.x && v[2].position.y > v[1].position.y;
}

bool SameCorners(const SDL_FPoint* corners, const SDL_Vertex* v) {
    for (int i = 0; i < 4; ++i)
        if (corners[i].x != v[i].position.x || corners[i].y != v[i].position.y) return false;
    return true;
}

Uint8 ToByte(float v) {
    return Uint8(Clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

RenderBackend::~RenderBackend() = default;

SDL_Color ToSdlColor(Color color) {
    return SDL_Color{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void RenderBackend::BeginFrame(Color clear) {
    ++frameIndex_;
    drawCallsThisFrame_ = 0;
    DropStaleQuads();
    OnBeginFrame();
    SDL_Renderer* renderer = Sdl();
    if (!renderer) return;
    const SDL_Color c = ToSdlColor(clear);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
    // Plain coloured geometry (fades, overlays) blends like sprites do.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void RenderBackend::EndFrame() {
    drawCallsLastFrame_ = drawCallsThisFrame_;
    Present();
}

void RenderBackend::DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    ++drawCallsThisFrame_;
    OnDraw(texture, indexCount);
    SDL_Renderer* renderer = Sdl();
    if (!renderer) return;
    if (texture && !texture->sdl) return;
    if (texture && DrawKept(renderer, texture->sdl, vertices, vertexCount, indices, indexCount)) return;
    SDL_RenderGeometry(renderer, texture ? texture->sdl : nullptr, vertices, vertexCount, indices, indexCount);
}

// SDL's software renderer stretches a blended copy into a scratch picture
// and blends that in, every time: for a full-screen background that is most
// of a loading frame. Stretching it once into a kept picture of the same
// format and blending that in takes the same blit on the same pixels, so the
// frame comes out the same byte for byte.
bool RenderBackend::DrawKept(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    if (!keepStretched_ || !IsPlainQuad(vertices, vertexCount, indices, indexCount)) return false;
    if (SDL_GetRenderTarget(renderer)) return false;
    int width = 0, height = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) != 0) return false;
    SDL_GetTextureBlendMode(texture, &blend);
    // Outside the quad the kept picture is clear, which only blending leaves alone.
    if (blend != SDL_BLENDMODE_BLEND) return false;
    const float drawnW = vertices[1].position.x - vertices[0].position.x;
    const float drawnH = vertices[2].position.y - vertices[1].position.y;
    if (drawnW == float(width) && drawnH == float(height)) return false;
    const Vec2Int output = OutputSize();
    if (drawnW * drawnH < float(output.x) * float(output.y) / kKeptAreaDivisor) return false;

    auto found = std::find_if(stretched_.begin(), stretched_.end(), [&](const StretchedQuad& q) {
        return q.source == texture && SameCorners(q.corners, vertices);
    });
    if (found != stretched_.end() && found->tag != SDL_GetTextureUserData(texture)) {
        GiveBack(found->picture);
        stretched_.erase(found);
        found = stretched_.end();
    }
    if (found == stretched_.end()) {
        // Someone else's user data: leave the texture alone.
        if (SDL_GetTextureUserData(texture) &&
            std::none_of(stretched_.begin(), stretched_.end(), [&](const StretchedQuad& q) {
                return q.source == texture && q.tag == SDL_GetTextureUserData(texture);
            }))
            return false;
        // Art drawn for the first time (a room's background as it comes on
        // screen) is kept at once: its next frames are likely the same, and
        // a kept picture at hand costs this frame no more than the stretch.
        const bool firstSight = !SDL_GetTextureUserData(texture);
        StretchedQuad quad;
        quad.source = texture;
        quad.tag = reinterpret_cast<void*>(nextTag_++);
        for (int i = 0; i < 4; ++i)
            quad.corners[i] = vertices[i].position;
        quad.lastFrame = frameIndex_;
        SDL_SetTextureUserData(texture, quad.tag);
        stretched_.push_back(quad);
        if (!firstSight || !MakeKeptPicture(renderer, stretched_.back(), vertices, indices)) return false;
        SDL_RenderCopy(renderer, stretched_.back().picture, nullptr, nullptr);
        return true;
    }
    const bool drawnLastFrame = found->lastFrame + 1 == frameIndex_;
    found->lastFrame = frameIndex_;
    if (!found->picture && (!drawnLastFrame || !MakeKeptPicture(renderer, *found, vertices, indices))) return false;
    SDL_RenderCopy(renderer, found->picture, nullptr, nullptr);
    return true;
}

bool RenderBackend::MakeKeptPicture(SDL_Renderer* renderer, StretchedQuad& quad, const SDL_Vertex* vertices,
                                    const int* indices) {
    Uint32 format = 0;
    SDL_QueryTexture(quad.source, &format, nullptr, nullptr, nullptr);
    SDL_Texture* picture = TakePicture(renderer, format);
    if (!picture) return false;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode drawBlend = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
    // Setting the target carries out the queued draws first, so they still
    // see the source blended; the stretch into the clear picture is a copy.
    SDL_SetRenderTarget(renderer, picture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(quad.source, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer, quad.source, vertices, 4, indices, 6);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(quad.source, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, drawBlend);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    quad.picture = picture;
    return true;
}

SDL_Texture* RenderBackend::TakePicture(SDL_Renderer* renderer, Uint32 format) {
    const Vec2Int output = OutputSize();
    for (auto at = spare_.begin(); at != spare_.end(); ++at) {
        Uint32 spareFormat = 0;
        int width = 0, height = 0;
        SDL_QueryTexture(*at, &spareFormat, nullptr, &width, &height);
        if (spareFormat != format || width != output.x || height != output.y) continue;
        SDL_Texture* picture = *at;
        spare_.erase(at);
        return picture;
    }
    return SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, output.x, output.y);
}

void RenderBackend::GiveBack(SDL_Texture* picture) {
    if (!picture) return;
    if (spare_.size() < kSparePictures) {
        spare_.push_back(picture);
        return;
    }
    SDL_DestroyTexture(picture);
}

void RenderBackend::PrepareKeptPictures(Uint32 format, int count) {
    SDL_Renderer* renderer = Sdl();
    if (!keepStretched_ || !renderer) return;
    const Vec2Int output = OutputSize();
    while (spare_.size() < std::min(size_t(std::max(count, 0)), kSparePictures)) {
        SDL_Texture* picture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, output.x, output.y);
        if (!picture) return;
        spare_.push_back(picture);
    }
}

// A quad not drawn last frame is gone from the screen (or its texture may
// be): its picture goes too.
void RenderBackend::DropStaleQuads() {
    std::erase_if(stretched_, [this](const StretchedQuad& q) {
        if (q.lastFrame + 1 >= frameIndex_) return false;
        GiveBack(q.picture);
        return true;
    });
}

}  // namespace eng
