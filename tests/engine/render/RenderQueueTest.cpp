/*
 * Checks how a render queue turns submitted sprites, fills and SVG draws into draw calls, against
 * a backend that records the calls it gets. A test submits draws, runs a frame that flushes the
 * queue between the backend's begin and end, then compares the records with the expected order,
 * batching and culling. Textures are told apart by address, and each test gets its own backend,
 * cache and queue.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTestSupport.h"

namespace eng {
namespace {

// 1 world unit = 100 px on a 1000 x 500 viewport.
const CameraView kCamera{{0, 0}, 2.5f, {1000, 500}};

class RenderQueueNull : public testing::Test {
protected:
    SpriteDraw Sprite(const Texture& tex, int layer, int order, Vec2 position = {0, 0}) {
        SpriteDraw draw;
        draw.tex = &tex;
        draw.position = position;
        draw.sortingLayer = layer;
        draw.order = order;
        return draw;
    }
    // Gives one entry per draw call, not per sprite: two batched sprites of one texture appear
    // here once.
    std::vector<const Texture*> DrawnTextures() const {
        std::vector<const Texture*> drawn;
        for (const NullBackend::DrawRecord& record : backend.Draws())
            drawn.push_back(record.texture);
        return drawn;
    }
    void Frame() {
        backend.BeginFrame({0, 0, 0, 1});
        queue.Flush(backend, kCamera);
        backend.EndFrame();
    }

    // The order of these fields matters: the cache is built from the backend and the queue points
    // at the cache, so each is made after what it needs and destroyed before it.
    NullBackend backend{{1000, 500}};
    TextureCache cache{backend};
    RenderQueue queue{&cache};
    Texture a{nullptr, 10, 10}, b{nullptr, 10, 10}, c{nullptr, 10, 10};
};

// Layer 0 goes first with orders -1, 5, 5 (a, b, c; submission breaks the tie), then layer 1 with
// a, b. No neighbours share a texture, so six draws stay six calls.
TEST_F(RenderQueueNull, SortsByLayerThenOrderThenSubmission) {
    queue.Submit(Sprite(a, 1, 0));
    queue.Submit(Sprite(b, 0, 5));
    queue.Submit(Sprite(c, 0, 5));
    queue.Submit(Sprite(a, 0, -1));
    queue.Submit(Sprite(b, 1, 0));
    ScreenDraw overlay;
    overlay.tex = &c;
    overlay.size = {50, 50};
    overlay.sortingLayer = -100;  // still after the whole world
    queue.Submit(overlay);
    Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<const Texture*>{&a, &b, &c, &a, &b, &c}));
    EXPECT_EQ(backend.DrawCallsLastFrame(), 6);
    EXPECT_EQ(queue.WorldCount(), 0u);  // flushed
}

// Sorting by order gives a, a, b, fill, which makes the two a quads neighbours: 2 quads x 2
// triangles = 4. The world fill and the screen fills all lack a texture, yet world and screen stay
// separate calls.
TEST_F(RenderQueueNull, BatchesConsecutiveQuadsOfOneTexture) {
    queue.Submit(Sprite(a, 0, 0));
    queue.Submit(Sprite(b, 0, 2));
    queue.Submit(Sprite(a, 0, 1));
    SpriteDraw fade = Sprite(a, 0, 3);
    queue.SubmitFill(fade);
    queue.FillScreen({0, 0, 0, 0.5f}, 0, 0);
    queue.FillScreen({0, 0, 0, 0.5f}, 0, 1);
    Frame();
    ASSERT_EQ(backend.Draws().size(), 4u);
    EXPECT_EQ(backend.Draws()[0].texture, &a);
    EXPECT_EQ(backend.Draws()[0].triangles, 4);
    EXPECT_EQ(backend.Draws()[1].texture, &b);
    EXPECT_EQ(backend.Draws()[2].texture, nullptr);  // the world fill
    EXPECT_EQ(backend.Draws()[3].texture, nullptr);  // both screen fills in one call
    EXPECT_EQ(backend.Draws()[3].triangles, 4);
}

// The view spans x -5 to 5 and y -2.5 to 2.5. A sprite one unit wide, centred at 5.4, starts at
// 4.9 and shows; at 5.6 it starts at 5.1 and is culled.
TEST_F(RenderQueueNull, DropsWhatIsOffScreen) {
    queue.Submit(Sprite(a, 0, 0, {0, 0}));
    queue.Submit(Sprite(b, 0, 0, {5.4f, 0}));   // half over the right edge: drawn
    queue.Submit(Sprite(c, 0, 0, {5.6f, 0}));   // just past it
    queue.Submit(Sprite(c, 0, 0, {0, -3.1f}));  // below
    SpriteDraw turned = Sprite(c, 0, 0, {5.6f, 0});
    // With its pivot on the left edge this would cover x 5.6 to 8.6; turned, it covers 2.6 to 5.6,
    // so culling has to take rotation into account.
    turned.size = {3, 0.2f};
    turned.pivot = {0, 0.5f};
    turned.rotationDeg = 180;  // swings back into view
    queue.Submit(turned);
    SpriteDraw missingArt;
    missingArt.svgPath = "nowhere/never.svg";  // off-screen: the file is not even read
    missingArt.position = {40, 0};
    queue.Submit(missingArt);
    Log::Clear();
    Frame();
    EXPECT_EQ(DrawnTextures(), (std::vector<const Texture*>{&a, &b, &c}));
    EXPECT_EQ(queue.CulledLastFlush(), 3);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(RenderQueueNull, SvgDrawsAskTheCacheAtOnScreenSize) {
    const std::string square = test::RenderFixture("square.svg");
    SpriteDraw draw;
    draw.svgPath = square;
    draw.size = {1.5f, 1.5f};  // 150 px
    queue.Submit(draw);
    queue.Submit(draw);
    Frame();
    ASSERT_EQ(backend.Draws().size(), 1u);  // one texture, one batch
    const Texture* texture = backend.Draws()[0].texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->sdl, nullptr);  // headless: sized, not rasterised
    EXPECT_EQ(texture->width, TextureCache::QuantiseSize(150));
}

// Six submissions over three frames may leave only two log lines, so a failed load has to be
// remembered from frame to frame.
TEST_F(RenderQueueNull, MissingArtDrawsNothingAndWarnsOncePerFile) {
    const std::string missing = test::RenderFixture("missing.svg");
    const std::string broken = test::RenderFixture("broken.svg");
    Log::Clear();
    for (int frame = 0; frame < 3; ++frame) {
        for (const std::string* path : {&missing, &broken}) {
            SpriteDraw draw;
            draw.svgPath = *path;
            queue.Submit(draw);
        }
        Frame();
        EXPECT_EQ(backend.DrawCallsLastFrame(), 0);
    }
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_NE(Log::Lines()[0].find(missing), std::string::npos) << Log::Lines()[0];
    EXPECT_NE(Log::Lines()[1].find(broken), std::string::npos) << Log::Lines()[1];
    EXPECT_NE(Log::Lines()[1].find("not <svg>"), std::string::npos) << Log::Lines()[1];
}

TEST(NullBackend, RefusesScreenshotsWithAReason) {
    NullBackend backend;
    std::string error;
    EXPECT_FALSE(backend.SaveScreenshot("/tmp/shot.png", &error));
    EXPECT_NE(error.find("/tmp/shot.png"), std::string::npos);
    EXPECT_NE(error.find("headless"), std::string::npos);
}

}  // namespace
}  // namespace eng
