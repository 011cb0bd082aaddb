#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

// Where frames go: a window, an offscreen surface or nowhere (headless).
// The app picks one; everything above draws through this interface, so the
// same game code runs in all three.
//
// A frame is BeginFrame, any number of DrawGeometry calls, EndFrame.
class RenderBackend {
public:
    virtual ~RenderBackend();
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // The size the picture is drawn at, in pixels (the logical size for a window).
    virtual Vec2Int OutputSize() const = 0;
    // nullptr on the null backend: callers that need SDL must check.
    virtual SDL_Renderer* Sdl() const = 0;
    // Writes the current picture as a PNG. For a window, call it after the
    // frame's draws and before EndFrame (the back buffer is gone after present).
    virtual bool SaveScreenshot(const std::string& path, std::string* error) = 0;
    // False where nothing would see the frame's draws (headless, nobody
    // reading draw records): the render stage then skips building them.
    virtual bool WantsDraws() const { return true; }
    // The picture in memory (ARGB8888), with queued draws carried out, where
    // the renderer draws on the CPU; nullptr for a window or headless.
    virtual SDL_Surface* PictureSurface() const { return nullptr; }

    void BeginFrame(Color clear);
    void EndFrame();

    // Triangles with one texture (nullptr: plain coloured triangles). A
    // texture without an SDL texture (made headless) draws nothing on a real
    // renderer. Each call is one draw call.
    void DrawGeometry(const Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);

    // Where big stretched quads are kept (see KeepStretchedQuads): makes up
    // to `count` kept pictures ahead for art of this pixel format, so the
    // first frames that keep one make none.
    void PrepareKeptPictures(Uint32 format, int count);

    int DrawCallsLastFrame() const { return drawCallsLastFrame_; }
    int DrawCallsThisFrame() const { return drawCallsThisFrame_; }
    // Counts BeginFrame calls; caches use it to keep what this frame still needs.
    uint64_t FrameIndex() const { return frameIndex_; }

protected:
    RenderBackend() = default;
    // For a software renderer drawing into a surface of OutputSize(): a big
    // quad drawn stretched two frames running, or the first time its art is
    // drawn, is stretched once and kept (see DrawKept). The renderer frees the
    // kept pictures with itself. Only for
    // art that stays as it was made: a texture updated in place (an atlas
    // page) is drawn in part, never as a whole quad, so it is never kept.
    void KeepStretchedQuads() { keepStretched_ = true; }
    virtual void Present() {}
    // Hooks for backends that keep a record of what was drawn.
    virtual void OnBeginFrame() {}
    virtual void OnDraw(const Texture* /*texture*/, int /*indexCount*/) {}

private:
    // One stretched quad: its texture, tagged through the texture's user data
    // so that another texture made at the same address is not taken for it.
    struct StretchedQuad {
        SDL_Texture* source = nullptr;
        void* tag = nullptr;
        SDL_FPoint corners[4] = {};
        SDL_Texture* picture = nullptr;  // made on the second frame it is drawn in
        uint64_t lastFrame = 0;
    };
    bool DrawKept(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);
    bool MakeKeptPicture(SDL_Renderer* renderer, StretchedQuad& quad, const SDL_Vertex* vertices, const int* indices);
    // A spare picture of that format and the output's size, or a new one; nullptr if none can be made.
    SDL_Texture* TakePicture(SDL_Renderer* renderer, Uint32 format);
    void GiveBack(SDL_Texture* picture);
    void DropStaleQuads();

    // Pictures of quads gone from the screen, for the next: the same screen
    // of pixels is not made and zeroed again on each room's first frame.
    static constexpr size_t kSparePictures = 2;
    bool keepStretched_ = false;
    std::vector<StretchedQuad> stretched_;
    std::vector<SDL_Texture*> spare_;
    uintptr_t nextTag_ = 1;
    int drawCallsThisFrame_ = 0;
    int drawCallsLastFrame_ = 0;
    uint64_t frameIndex_ = 0;
};

// SDL's colour from ours (0..1 floats, clamped).
SDL_Color ToSdlColor(Color color);

}  // namespace eng
