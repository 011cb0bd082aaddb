/*
 * Draws through RenderQueue into real pixels and checks where the colours land. The
 * OffscreenRender fixture joins a backend, a TextureCache and a queue; a test submits draws, calls
 * Frame to flush them between BeginFrame and EndFrame, and reads the surface afterwards. Other
 * tests open a window backend on SDL's dummy driver and save pictures as PNG, loading them again
 * to compare.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/WindowBackend.h"

namespace eng {
namespace {

// Used on the backend's surface and on loaded PNG files, which may differ in bytes per pixel. It
// therefore copies just the bytes of one pixel and lets SDL decode them by the surface's own
// format.
SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const int bpp = surface->format->BytesPerPixel;
    Uint32 value = 0;
    SDL_memcpy(&value, row + x * bpp, size_t(bpp));
    SDL_UnlockSurface(surface);
    SDL_Color c{};
    SDL_GetRGBA(value, surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// The tolerance is per channel and inclusive. Alpha is not compared.
bool Near(SDL_Color c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

std::string Describe(SDL_Color c) {
    return "rgba(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

constexpr Color kBackground{0, 0, 0.25f, 1};  // (0, 0, 64)

// 200 x 100 pixels, 50 px per world unit: the 2 x 2 unit square fixture
// covers x 50..150, y 0..100; its green rect x 75..125, y 25..75; its red
// dot sits near its top-left corner.
class OffscreenRender : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        backend = OffscreenBackend::Create({200, 100}, &error);
        ASSERT_NE(backend, nullptr) << error;
        cache = std::make_unique<TextureCache>(*backend);
        queue = std::make_unique<RenderQueue>(cache.get());
    }
    // Goes in the reverse order of SetUp: the queue holds a pointer to the cache, and the cache
    // refers to the backend.
    void TearDown() override {
        queue.reset();
        cache.reset();
        backend.reset();
    }
    SpriteDraw Square() const {
        SpriteDraw draw;
        draw.svgPath = square;
        draw.size = {2, 2};
        return draw;
    }
    // Draws what was submitted so far, so the submits must come first. The surface is read only
    // after EndFrame.
    void Frame() {
        backend->BeginFrame(kBackground);
        queue->Flush(*backend, camera);
        backend->EndFrame();
    }

    const std::string square = test::RenderFixture("square.svg");
    // Half the view's height is 1 unit, so 2 units fill 100 pixels, which gives the 50 pixels per
    // unit.
    const CameraView camera{{0, 0}, 1.0f, {200, 100}};
    std::unique_ptr<OffscreenBackend> backend;
    std::unique_ptr<TextureCache> cache;
    std::unique_ptr<RenderQueue> queue;
};

TEST_F(OffscreenRender, DrawsSvgArtAndSavesItAsPng) {
    queue->Submit(Square());
    Frame();
    EXPECT_EQ(backend->DrawCallsLastFrame(), 1);
    const std::string path = testing::TempDir() + "offscreen_square.png";
    std::string error;
    ASSERT_TRUE(backend->SaveScreenshot(path, &error)) << error;

    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 200);
    EXPECT_EQ(png->h, 100);
    EXPECT_TRUE(Near(PixelAt(png, 100, 50), 0, 192, 0)) << Describe(PixelAt(png, 100, 50));
    EXPECT_TRUE(Near(PixelAt(png, 62, 12), 255, 0, 0)) << Describe(PixelAt(png, 62, 12));
    // The first two points lie beside the sprite. (140, 90) lies within its square, where the art
    // is transparent, so the background must show through.
    for (const SDL_Point outside : {SDL_Point{10, 50}, SDL_Point{190, 90}, SDL_Point{140, 90}})
        EXPECT_TRUE(Near(PixelAt(png, outside.x, outside.y), 0, 0, 64))
            << outside.x << "," << outside.y << " " << Describe(PixelAt(png, outside.x, outside.y));
    SDL_FreeSurface(png);
    std::remove(path.c_str());
}

// The dot is at (62, 12) when upright. Mirroring in a 200 x 100 picture gives column 199 - 62 =
// 137 or row 99 - 12 = 87. Rotation is anticlockwise, so a quarter turn takes the dot from the top
// left to the bottom left, (62, 87).
struct Orientation {
    const char* name;
    bool flipX, flipY;
    float rotationDeg;
    SDL_Point red;  // where the fixture's red dot lands
};

class OffscreenOrientation : public OffscreenRender, public testing::WithParamInterface<Orientation> {};

TEST_P(OffscreenOrientation, PutsTheArtTheRightWayRound) {
    SpriteDraw draw = Square();
    draw.flipX = GetParam().flipX;
    draw.flipY = GetParam().flipY;
    draw.rotationDeg = GetParam().rotationDeg;
    queue->Submit(draw);
    Frame();
    const SDL_Point red = GetParam().red;
    EXPECT_TRUE(Near(PixelAt(backend->Surface(), red.x, red.y), 255, 0, 0))
        << Describe(PixelAt(backend->Surface(), red.x, red.y));
    // The green rect is centred on the sprite, so this pixel stays green in every orientation. It
    // shows that flips and turns go round the centre and do not shift the art.
    EXPECT_TRUE(Near(PixelAt(backend->Surface(), 100, 50), 0, 192, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, OffscreenOrientation,
                         testing::Values(Orientation{"Upright", false, false, 0, {62, 12}},
                                         Orientation{"FlipX", true, false, 0, {137, 12}},
                                         Orientation{"FlipY", false, true, 0, {62, 87}},
                                         Orientation{"QuarterTurn", false, false, 90, {62, 87}},
                                         Orientation{"HalfTurn", false, false, 180, {137, 87}}),
                         [](const testing::TestParamInfo<Orientation>& info) { return info.param.name; });

TEST_F(OffscreenRender, LaterLayersAndOrdersDrawOnTop) {
    SpriteDraw red;
    red.color = {1, 0, 0, 1};
    // 4 x 2 units is the whole 200 x 100 picture. Blue is copied from red and covers the same
    // area, so only the order decides which colour is seen.
    red.size = {4, 2};
    red.order = 1;
    SpriteDraw blue = red;
    blue.color = {0, 0, 1, 1};
    blue.order = 0;
    queue->SubmitFill(red);  // submitted first, drawn last
    queue->SubmitFill(blue);
    ScreenDraw dim;
    dim.size = {100, 100};
    dim.color = {0, 0, 0, 0.5f};
    queue->SubmitFill(dim);  // the canvas goes over the world
    Frame();
    EXPECT_TRUE(Near(PixelAt(backend->Surface(), 150, 50), 255, 0, 0));
    // Half-transparent black over red leaves 255 x 0.5, about 128. The pixel at column 150 is
    // beyond the 100 pixel square and keeps its full red.
    EXPECT_TRUE(Near(PixelAt(backend->Surface(), 50, 50), 128, 0, 0));
}

TEST(WindowBackend, OpensOnTheDummyDriverAndFallsBackToSoftware) {
    // Has to be set before the backend starts SDL's video. The dummy driver needs no display, so
    // the test also runs on machines without one.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string error;
    std::unique_ptr<WindowBackend> backend = WindowBackend::Create({"test", {320, 148}}, &error);
    ASSERT_NE(backend, nullptr) << error;
    // The extra brackets are needed because the macro would otherwise split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(backend->OutputSize(), (Vec2Int{320, 148}));
    // This queue has no texture cache, which is enough for a plain fill.
    RenderQueue queue;
    queue.FillScreen({1, 1, 1, 1}, 0, 0);
    backend->BeginFrame({});
    queue.Flush(*backend, CameraView{{0, 0}, 5.4f, backend->OutputSize()});
    backend->EndFrame();
    EXPECT_EQ(backend->DrawCallsLastFrame(), 1);
}

// The writer deflates slices of rows side by side: every pixel, alpha too,
// must read back as it was, across the slices' joins and in a last slice of
// another height.
TEST(OffscreenScreenshot, EveryPixelReadsBackAsItWasAcrossTheSlices) {
    // The sizes cover a single pixel, a narrow picture with an odd width and height, and one that
    // is larger both ways.
    for (const Vec2Int size : {Vec2Int{1, 1}, Vec2Int{37, 301}, Vec2Int{640, 530}}) {
        std::string error;
        std::unique_ptr<OffscreenBackend> backend = OffscreenBackend::Create(size, &error);
        ASSERT_NE(backend, nullptr) << error;
        SDL_Surface* picture = backend->Surface();
        SDL_LockSurface(picture);
        // A fixed seed gives the same noise on each run, so a failure can be repeated. The
        // unsigned arithmetic wraps on overflow, as the generator needs.
        uint32_t state = 12345;
        for (int y = 0; y < picture->h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
            for (int x = 0; x < picture->w; ++x) {
                state = state * 1664525u + 1013904223u;
                // Each seventh row, starting with row 0, is one flat opaque colour that compresses
                // well. The rest is noise that hardly compresses and has varying alpha, so a
                // writer that dropped or changed alpha would be caught.
                row[x] = (y % 7 == 0) ? 0xff203040u : state;  // runs and noise
            }
        }
        SDL_UnlockSurface(picture);
        const std::string path = testing::TempDir() + "offscreen_noise.png";
        ASSERT_TRUE(backend->SaveScreenshot(path, &error)) << error;

        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // The loader picks its own pixel format. Converting gives 4 byte pixels laid out like the
        // values written above, so rows can be compared as bytes.
        SDL_Surface* read = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->w, size.x);
        ASSERT_EQ(read->h, size.y);
        int differing = 0;
        for (int y = 0; y < size.y; ++y)
            differing += SDL_memcmp(static_cast<Uint8*>(read->pixels) + y * read->pitch,
                                    static_cast<Uint8*>(picture->pixels) + y * picture->pitch, size_t(size.x) * 4) != 0;
        EXPECT_EQ(differing, 0) << size.x << "x" << size.y << ": rows that differ";
        SDL_FreeSurface(read);
        std::remove(path.c_str());
    }
}

}  // namespace
}  // namespace eng
