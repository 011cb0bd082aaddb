#pragma once
#include <SDL.h>

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderBackend.h"

namespace eng {

class Light2D;

// Darkens the world drawn so far and lets the lights shine through it. Runs
// between the world and the interface, and only while an AmbientLight is
// active; otherwise the picture is left exactly as it was.
//
// The lights are summed (additive) into a small buffer, a quarter of the
// output each way, starting from the ambient colour; that buffer is then
// stretched with linear filtering over the viewport and multiplied into the
// picture. Each light is a radial gradient, one per falloff step, cut to its
// cone. Where the picture is in memory (the software renderer) all of it is
// done here on the CPU: the lights are painted into the buffer over their
// bounds only, and the multiply is filtered only inside those bounds, a
// plain multiply by the ambient colour elsewhere. On a window (GPU) each
// light is a quad (a triangle fan for a cone) of gradients made in code, side
// by side on one texture, so all lights go out as one draw call into a
// target texture, which SDL then stretches over the picture. Headless, it
// only counts the lights.
class LightPass {
public:
    static constexpr int kDownscale = 4;
    static constexpr int kFalloffSteps = 8;
    static constexpr int kGradientSize = 128;

    LightPass() = default;
    ~LightPass();
    LightPass(const LightPass&) = delete;
    LightPass& operator=(const LightPass&) = delete;

    void Draw(RenderBackend& backend, const CameraView& camera);

    // Whether the last Draw applied lighting, and how many lights it found
    // on screen (counted on the null backend too).
    bool LitLastFrame() const { return lit_; }
    int LightsLastFrame() const { return lightCount_; }

    // How bright a gradient is at a distance from its centre (0 centre,
    // 1 rim) for a falloff (0 hard edge, 1 soft all the way).
    static float Brightness(float distance, float falloff);

private:
    struct Batch {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    // A light in buffer texels, for painting on the CPU.
    struct Shape {
        Vec2 centre;
        Vec2 halfSize;
        int step = 0;
        SDL_Color tint{};
        bool cone = false;
        float startRad = 0, spanRad = 0;
    };

    bool IsOnScreen(const Light2D& light, const CameraView& camera) const;
    void AddLight(const Light2D& light, const CameraView& camera, Vec2 toTarget);
    // Where (u, v) of the gradient of a falloff step lies on the gradients' texture.
    static SDL_FPoint GradientUv(int step, float u, float v);
    static void AddPointQuad(Batch& batch, int step, Vec2 centre, Vec2 halfSize, SDL_Color tint);
    static void AddConeFan(Batch& batch, int step, Vec2 centre, Vec2 halfSize, float startRad, float spanRad,
                           SDL_Color tint);
    bool PrepareTarget(SDL_Renderer* renderer, Vec2Int viewport);
    void GrowBounds(Vec2 centre, Vec2 halfSize);
    // Whether the picture is one MultiplyInto can write.
    bool CanMultiplyInto(const SDL_Surface* picture) const;
    // The lights' bounds of the buffer, in texels (w or h 0 when nothing is lit).
    SDL_Rect LitRect() const;
    // Fills targetPixels_ over LitRect with the ambient colour and adds every light.
    void PaintLights(SDL_Color ambient);
    void PaintShape(const Shape& shape, const SDL_Rect& region);
    // Multiplies the buffer (targetPixels_ over LitRect), stretched, into the picture.
    void MultiplyInto(SDL_Surface* picture, SDL_Color ambient);
    SDL_Texture* Gradients(SDL_Renderer* renderer);
    void ReleaseTextures();

    SDL_Renderer* renderer_ = nullptr;  // the one the textures belong to
    SDL_Texture* target_ = nullptr;
    Vec2Int targetSize_;
    SDL_Texture* gradients_ = nullptr;
    Batch batch_;
    std::vector<Shape> shapes_;
    // The lights' bounds this frame, in target pixels (empty when min > max).
    Vec2Int boundsMin_, boundsMax_;
    std::vector<Uint32> targetPixels_;
    std::vector<Uint8> paddedRow_;
    std::vector<int> rings_;
    std::vector<uint16_t> stretchedRows_;
    std::vector<Uint8> darkRow_;
    bool lit_ = false;
    int lightCount_ = 0;
    bool warned_ = false;
};

}  // namespace eng
