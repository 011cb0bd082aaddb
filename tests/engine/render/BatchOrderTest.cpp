/*
 * Checks that the render queue merges quads into few draw calls without changing the picture. The
 * layout cases submit quads to a backend that only records and compare the texture of each call.
 * The picture test draws one random scene twice, flushing after each quad and then once for all,
 * and compares the pixels. A quad may join an earlier call of its texture only if nothing drawn
 * since then lies under it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderQueue.h"

namespace eng {
namespace {

// Has the same 200 x 100 size as both backends used below.
const CameraView kScreenCamera{{0, 0}, 1, {200, 100}};

ScreenDraw Quad(const Texture* texture, Vec2 position, Vec2 size = {10, 10}) {
    ScreenDraw draw;
    draw.tex = texture;
    draw.position = position;
    draw.size = size;
    return draw;
}

struct LayoutCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::pair<int, Vec2>> quads;  // texture (0..2) and top-left, 10 x 10 px each
    std::vector<int> expectedCalls;           // the texture of each draw call
};

class BatchOrderLayouts : public testing::TestWithParam<LayoutCase> {};

TEST_P(BatchOrderLayouts, MergesOnlyWhatNothingBetweenCovers) {
    NullBackend backend{{200, 100}};
    RenderQueue queue;
    // The null backend needs no real image; the addresses alone tell the textures apart. Keeping
    // them in one array lets the pointer difference below turn a recorded texture back into its
    // index 0 to 2.
    const Texture textures[3] = {{nullptr, 10, 10}, {nullptr, 10, 10}, {nullptr, 10, 10}};
    for (const auto& [texture, position] : GetParam().quads)
        queue.Submit(Quad(&textures[texture], position));
    backend.BeginFrame({0, 0, 0, 1});
    queue.Flush(backend, kScreenCamera);
    backend.EndFrame();
    std::vector<int> calls;
    for (const NullBackend::DrawRecord& record : backend.Draws())
        calls.push_back(int(record.texture - textures));
    EXPECT_EQ(calls, GetParam().expectedCalls);
}

// The slack is pinned from both sides: a gap of 0.5 px (a quad ending at 20.5, the next starting
// at 21) keeps the order, while a gap of 1 px (22 to 23) lets the quads merge. In the chain case
// the last quad starts at 18, clear of texture 1 ending at 15, but it covers texture 2, which ends
// at 22.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchOrderLayouts,
    testing::Values(
        LayoutCase{"ApartInterleaved", {{0, {0, 0}}, {1, {50, 0}}, {0, {100, 0}}, {1, {150, 0}}}, {0, 1}},
        LayoutCase{"OverlappingKeepTheirOrder", {{0, {0, 0}}, {1, {5, 5}}, {0, {12, 8}}}, {0, 1, 0}},
        LayoutCase{"OwnTextureOverItselfStaysOneCall", {{0, {0, 0}}, {0, {5, 5}}, {1, {50, 0}}, {0, {3, 3}}}, {0, 1}},
        // Icons over their buttons: all buttons, then all icons.
        LayoutCase{"ButtonsThenIcons",
                   {{0, {0, 0}}, {1, {2, 2}}, {0, {50, 0}}, {1, {52, 2}}, {0, {100, 0}}, {1, {102, 2}}},
                   {0, 1}},
        // Within a pixel counts as touching: rounding may reach it.
        LayoutCase{"AlmostTouchingCountsAsOverlap", {{0, {0, 0}}, {1, {10.5f, 0}}, {0, {21, 0}}}, {0, 1, 0}},
        LayoutCase{"ClearOfThePixelSlack", {{0, {0, 0}}, {1, {12, 0}}, {0, {23, 0}}}, {0, 1}},
        // The third quad lies under nothing of texture 1, but over texture 2 which lies over texture 1.
        LayoutCase{"DepthCarriesThroughAChain", {{0, {0, 0}}, {1, {5, 0}}, {2, {12, 0}}, {0, {18, 0}}}, {0, 1, 2, 0}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Art with every level of transparency, so that any change of blending order shows.
SDL_Texture* MakeArt(SDL_Renderer* renderer, int seed) {
    // The caller owns the returned texture and must destroy it while the renderer still exists.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 16; ++y) {
        // The pitch is the row length in bytes and may include padding, so the row is found in
        // bytes before the cast to pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        // The casts to Uint8 wrap: alpha starts at 40 in the first corner, and the opposite
        // corner's 135 + 105 + 40 = 280 becomes 24.
        for (int x = 0; x < 16; ++x)
            row[x] = SDL_MapRGBA(surface->format, Uint8(x * 16 + seed * 70), Uint8(y * 16 + seed * 30),
                                 Uint8(seed * 90), Uint8(x * 9 + y * 7 + 40));
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    // The texture has its own copy of the pixels, so the surface is no longer needed.
    SDL_FreeSurface(surface);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// Copies the picture, since the next frame draws over the same surface. Going row by row leaves
// out any padding, and the surface must have 32-bit pixels.
std::vector<Uint32> PixelsOf(SDL_Surface* picture) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        pixels.insert(pixels.end(), row, row + picture->w);
    }
    return pixels;
}

// Scattered, overlapping, turned quads of three textures and plain colour:
// drawn in few batches, the picture is the one drawn quad by quad.
TEST(BatchOrderPicture, IsTheSameAsDrawingEachQuadInTurn) {
    std::string error;
    std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create({200, 100}, &error);
    if (!backend) GTEST_SKIP() << "no offscreen renderer: " << error;
    SDL_Texture* art[3];
    for (int i = 0; i < 3; ++i)
        art[i] = MakeArt(backend->Sdl(), i);
    const Texture textures[3] = {{art[0], 16, 16}, {art[1], 16, 16}, {art[2], 16, 16}};
    // The fixed seed repeats the same scene on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-10, 200), y(-10, 100), side(4, 40), turn(-30, 30);
    std::vector<ScreenDraw> quads;
    for (int i = 0; i < 120; ++i) {
        ScreenDraw draw = Quad(&textures[random() % 3], {x(random), y(random)}, {side(random), side(random)});
        draw.rotationDeg = i % 4 == 0 ? turn(random) : 0;
        // An alpha between 0.5 and 0.99 lets what lies beneath show through, so a wrong order
        // changes the blended colour.
        draw.color = {1, 1, 1, 0.5f + float(random() % 50) / 100};
        if (i % 17 == 0) draw.tex = nullptr;  // a plain colour quad
        quads.push_back(draw);
    }

    RenderQueue queue;
    // Quads without a texture have to go through SubmitFill.
    auto submit = [&](const ScreenDraw& draw) { draw.tex ? queue.Submit(draw) : queue.SubmitFill(draw); };
    backend->BeginFrame({0.1f, 0.2f, 0.3f, 1});
    for (const ScreenDraw& draw : quads) {
        submit(draw);
        // A flush after each quad leaves the queue nothing to merge or reorder, which makes this
        // pass the reference picture.
        queue.Flush(*backend, kScreenCamera);
    }
    // Pixels and call count are read before EndFrame, while they still belong to this frame.
    const std::vector<Uint32> oneByOne = PixelsOf(backend->Surface());
    const int callsOneByOne = backend->DrawCallsThisFrame();
    backend->EndFrame();

    backend->BeginFrame({0.1f, 0.2f, 0.3f, 1});
    for (const ScreenDraw& draw : quads)
        submit(draw);
    queue.Flush(*backend, kScreenCamera);
    const std::vector<Uint32> batched = PixelsOf(backend->Surface());
    const int callsBatched = backend->DrawCallsThisFrame();
    backend->EndFrame();

    // Compared as a plain bool, so a mismatch does not print two lists of 20000 pixels.
    EXPECT_TRUE(batched == oneByOne);
    // Equal pictures alone would also come from a queue that never merges, so the saving is
    // checked too.
    EXPECT_LT(callsBatched, callsOneByOne / 2);
    // Done while the backend, and with it the renderer that made the textures, is still alive.
    for (SDL_Texture* texture : art)
        SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace eng
