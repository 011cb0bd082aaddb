#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/TextureCache.h"
#include "engine/services/InlineExecutor.h"
#include "engine/services/WorkerExecutor.h"

namespace eng {
namespace {

std::unique_ptr<OffscreenBackend> Backend() {
    std::string error;
    auto backend = OffscreenBackend::Create({200, 200}, &error);
    EXPECT_NE(backend, nullptr) << error;
    return backend;
}

// Art asked for ahead is made between frames and picked up, a few per
// frame; the frame that draws it then finds the same texture, and work
// that is late, doubled or broken never leaks, crashes or rasterises twice.
TEST(TextureCachePrefetch, ArtAskedForAheadIsWhatTheDrawFinds) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    InlineExecutor executor;  // the threadless build's executor: work runs in Pump
    TextureCache cache(*backend);
    cache.SetExecutor(&executor);
    const std::string square = test::RenderFixture("square.svg");
    backend->BeginFrame({});
    cache.Prefetch(square, 120, 120);
    cache.Prefetch(square, 118, 118);  // the same raster: not asked twice
    EXPECT_EQ(cache.InFlight(), 1u);
    EXPECT_EQ(cache.Count(), 0u) << "nothing is rasterised on the frame";
    executor.Pump();
    EXPECT_EQ(cache.UploadReady(TextureCache::kMaxInFlight), 1);
    EXPECT_EQ(cache.InFlight(), 0u);
    ASSERT_EQ(cache.Count(), 1u);
    const Texture* made = cache.GetSvg(square, 120, 120);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->sdl, nullptr);
    EXPECT_EQ(cache.Count(), 1u) << "the draw found the prefetched texture";
    cache.Prefetch(square, 120, 120);
    EXPECT_EQ(cache.InFlight(), 0u) << "made already";
}

TEST(TextureCachePrefetch, ADrawBeforeTheUploadTakesTheFinishedRaster) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    InlineExecutor executor;
    TextureCache cache(*backend);
    cache.SetExecutor(&executor);
    const std::string square = test::RenderFixture("square.svg");
    backend->BeginFrame({});
    cache.Prefetch(square, 64, 64);
    executor.Pump();
    ASSERT_NE(cache.GetSvg(square, 64, 64), nullptr);
    EXPECT_EQ(cache.InFlight(), 0u);
    EXPECT_EQ(cache.UploadReady(4), 0) << "nothing left to upload";
    EXPECT_EQ(cache.Count(), 1u);
}

TEST(TextureCachePrefetch, BrokenArtAheadWarnsOnceAndIsNotAskedAgain) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    Log::SetEcho(false);
    const size_t before = Log::Lines().size();
    InlineExecutor executor;
    TextureCache cache(*backend);
    cache.SetExecutor(&executor);
    const std::string broken = test::RenderFixture("broken.svg");
    backend->BeginFrame({});
    for (int frame = 0; frame < 3; ++frame) {
        cache.Prefetch(broken, 64, 64);
        executor.Pump();
        cache.UploadReady(4);
    }
    EXPECT_EQ(cache.GetSvg(broken, 64, 64), nullptr);
    EXPECT_LE(Log::Lines().size() - before, 2u) << "one warning for the size, at most one for the raster";
    Log::SetEcho(true);
}

TEST(TextureCachePrefetch, ACacheGoneBeforeItsWorkFinishesLosesNothingElse) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    WorkerExecutor executor;
    const std::string square = test::RenderFixture("square.svg");
    {
        TextureCache cache(*backend);
        cache.SetExecutor(&executor);
        backend->BeginFrame({});
        for (int side = 40; side < 40 + 4 * 30; side += 30)
            cache.Prefetch(square, side, side);
        EXPECT_EQ(cache.InFlight(), size_t(TextureCache::kMaxInFlight));
        cache.Prefetch(square, 400, 400);
        EXPECT_EQ(cache.InFlight(), size_t(TextureCache::kMaxInFlight)) << "a few at a time";
    }
    executor.Flush();
    EXPECT_EQ(executor.Pump(), TextureCache::kMaxInFlight) << "late results are freed, not delivered";
}

}  // namespace
}  // namespace eng
