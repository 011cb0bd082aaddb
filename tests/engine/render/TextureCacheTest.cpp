/*
 * Checks how TextureCache rounds raster sizes and which textures it drops when over its byte
 * budget. NullBackend stands in for a renderer, and budgets are worked out from QuantiseSize at
 * four bytes a pixel. BeginFrame matters throughout: it marks where one frame's use ends, and
 * textures used in the current frame are not evicted.
 */
#include <gtest/gtest.h>

#include "engine/render/NullBackend.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextureCache.h"

namespace eng {
namespace {

TEST(TextureCacheQuantise, RoundsUpInStepsOfAboutSixPercent) {
    int previous = 0, rungs = 0;
    for (int px = 1; px <= 5000; ++px) {
        const int q = TextureCache::QuantiseSize(px);
        EXPECT_GE(q, std::min(px, TextureCache::kMaxTextureSide)) << px;
        // For 30 px the limit is int(31.8) + 1 = 32. The px + 1 term matters for tiny sizes, where
        // six percent is less than a pixel.
        EXPECT_LE(q, std::max(px + 1, int(px * 1.06f) + 1)) << px;
        EXPECT_GE(q, previous) << px;
        // Counts the changes of size over one doubling. Twelve equal ratios that multiply to 2 are
        // each about 1.059, which is the six percent of the test's name.
        if (px > 200 && px <= 400 && q != previous) ++rungs;
        previous = q;
    }
    EXPECT_EQ(rungs, 12);  // per doubling
    EXPECT_EQ(TextureCache::QuantiseSize(5000), TextureCache::kMaxTextureSide);
}

TEST(TextureCache, ASpriteThatDriftsInSizeKeepsItsTexture) {
    NullBackend backend;
    TextureCache cache(backend);
    const std::string square = test::RenderFixture("square.svg");
    backend.BeginFrame({});
    const Texture* first = cache.GetSvg(square, 180, 180);
    ASSERT_NE(first, nullptr);
    for (int px = 175; px <= 180; ++px) {
        backend.BeginFrame({});
        EXPECT_EQ(cache.GetSvg(square, px, px), first) << px;
    }
    EXPECT_EQ(cache.Count(), 1u);
    // A stretched draw asks for the side that needs more pixels.
    EXPECT_EQ(cache.GetSvg(square, 40, 180), first);
}

TEST(TextureCache, EvictsLeastRecentlyUsedButNeverWhatThisFrameUses) {
    NullBackend backend;
    const size_t oneTexture = size_t(TextureCache::QuantiseSize(200)) * TextureCache::QuantiseSize(200) * 4;
    TextureCache cache(backend, oneTexture * 3);
    const std::string square = test::RenderFixture("square.svg");
    const int sizes[] = {200, 400, 800, 1600};

    backend.BeginFrame({});
    std::vector<const Texture*> sameFrame;
    for (int px : sizes)
        sameFrame.push_back(cache.GetSvg(square, px, px));
    // The areas grow roughly as 1, 4, 16 and 64, about 85 units against a budget of 3, yet nothing
    // may go while the frame can still draw it.
    EXPECT_EQ(cache.Count(), 4u);  // over budget, but all in use
    for (size_t i = 0; i < sameFrame.size(); ++i)
        EXPECT_EQ(sameFrame[i]->width, TextureCache::QuantiseSize(sizes[i]));

    // Making a new one evicts the older ones until it fits.
    backend.BeginFrame({});
    // Asking for 200 first marks it as used in this frame. The new 100 then pushes out 400, 800
    // and 1600, leaving two textures of about 1.25 units together.
    EXPECT_EQ(cache.GetSvg(square, 200, 200), sameFrame[0]);
    cache.GetSvg(square, 100, 100);
    EXPECT_LE(cache.BytesUsed(), oneTexture * 3);
    EXPECT_EQ(cache.Count(), 2u);
}

TEST(TextureCache, EvictsTheLeastRecentlyUsedFirst) {
    NullBackend backend;
    const std::string square = test::RenderFixture("square.svg");
    auto bytes = [](int px) {
        const size_t side = size_t(TextureCache::QuantiseSize(px));
        return side * side * 4;
    };
    // The budget holds exactly these three, so one more texture has to evict something.
    TextureCache cache(backend, bytes(100) + bytes(120) + bytes(140));
    // Each use gets a frame of its own, so earlier textures lose their protection and their order
    // of use is clear.
    auto use = [&](int px) {
        backend.BeginFrame({});
        return cache.GetSvg(square, px, px);
    };
    const Texture* a = use(100);
    use(120);
    use(140);
    // This use makes 100 the newest again. If eviction went by age of creation, 100 would be
    // dropped next instead of 120.
    EXPECT_EQ(use(100), a);
    use(90);  // over budget: 120 is the oldest and makes room alone
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_EQ(cache.BytesUsed(), bytes(90) + bytes(100) + bytes(140));
    EXPECT_EQ(use(100), a);
}

}  // namespace
}  // namespace eng
