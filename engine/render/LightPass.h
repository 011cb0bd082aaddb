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
// The lights are summed (additive) into a small target, a quarter of the
// output each way, cleared to the ambient colour; that target is then
// stretched with linear filtering over the viewport and multiplied into the
// picture. Where the picture is in memory (the software renderer) the
// multiply is done here: filtered only inside the lights' bounds, a plain
// multiply by the ambient colour elsewhere, about a third of what SDL's
// filtered, blended stretch costs. Each light is a quad (a triangle fan for a cone) of a radial
// gradient made in code, one gradient per falloff step, side by side on one
// texture, so all lights go out as one draw call. Headless, it only counts the lights.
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

    bool IsOnScreen(const Light2D& light, const CameraView& camera) const;
    void AddLight(const Light2D& light, const CameraView& camera, Vec2 toTarget);
    // Where (u, v) of the gradient of a falloff step lies on the gradients' texture.
    static SDL_FPoint GradientUv(int step, float u, float v);
    static void AddPointQuad(Batch& batch, int step, Vec2 centre, Vec2 halfSize, SDL_Color tint);
    static void AddConeFan(Batch& batch, int step, Vec2 centre, Vec2 halfSize, float startRad, float spanRad,
                           SDL_Color tint);
    bool PrepareTarget(SDL_Renderer* renderer, Vec2Int viewport);
    void GrowBounds(Vec2 centre, Vec2 halfSize);
    // Multiplies the target, stretched, into a picture in memory; false if
    // the picture is not one this can write (then SDL composites).
    bool MultiplyInto(SDL_Renderer* renderer, SDL_Surface* picture, SDL_Color ambient);
    SDL_Texture* Gradients(SDL_Renderer* renderer);
    void ReleaseTextures();

    SDL_Renderer* renderer_ = nullptr;  // the one the textures belong to
    SDL_Texture* target_ = nullptr;
    Vec2Int targetSize_;
    SDL_Texture* gradients_ = nullptr;
    Batch batch_;
    // The lights' bounds this frame, in target pixels (empty when min > max).
    Vec2Int boundsMin_, boundsMax_;
    std::vector<Uint32> targetPixels_;
    struct ColumnTap {
        int lo, hi, w;
    };
    std::vector<ColumnTap> columnTaps_;
    std::vector<uint16_t> stretchedRows_;
    std::vector<Uint8> lightRow_;
    std::vector<Uint8> darkRow_;
    bool lit_ = false;
    int lightCount_ = 0;
    bool warned_ = false;
};

}  // namespace eng
