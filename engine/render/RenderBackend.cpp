#include "engine/render/RenderBackend.h"

namespace eng {
namespace {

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
    SDL_RenderGeometry(renderer, texture ? texture->sdl : nullptr, vertices, vertexCount, indices, indexCount);
}

}  // namespace eng
