#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderQueue.h"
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

// Art still being made on the worker when a frame draws it is waited for, not
// made a second time on the frame.
TEST(TextureCachePrefetch, ADrawOfArtStillOnTheWorkerWaitsForIt) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    WorkerExecutor executor;
    TextureCache cache(*backend);
    cache.SetExecutor(&executor);
    const std::string square = test::RenderFixture("square.svg");
    backend->BeginFrame({});
    cache.Prefetch(square, 300, 300);
    ASSERT_EQ(cache.InFlight(), 1u);
    ASSERT_NE(cache.GetSvg(square, 300, 300), nullptr);
    EXPECT_EQ(cache.InFlight(), 0u) << "the worker's raster was taken";
    executor.Flush();
    EXPECT_EQ(executor.Pump(), 0) << "nothing of it was left to come";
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

// Counts the rasters handed to it.
class CountingExecutor : public InlineExecutor {
public:
    void Post(Work work) override {
        ++posted;
        InlineExecutor::Post(std::move(work));
    }
    int posted = 0;
};

// A frame whose art is missing (a scene's first frame) has it made on the
// burst workers, spread over them, and draws exactly what rasterising on the
// frame draws; a frame with one miss, or none, leaves the workers alone.
TEST(TextureCacheBurst, AFramesMissingArtIsMadeOnTheWorkersAndDrawsTheSame) {
    const std::string square = test::RenderFixture("square.svg");
    const std::string broken = test::RenderFixture("broken.svg");
    auto submitFrame = [&](RenderQueue& queue, int sides) {
        for (int i = 0; i < sides; ++i) {
            ScreenDraw draw;
            draw.svgPath = i == 1 ? std::string_view(broken) : std::string_view(square);
            draw.position = {float(10 + 45 * (i % 4)), float(10 + 45 * (i / 4))};
            draw.size = {float(20 + 5 * i), float(20 + 5 * i)};
            draw.order = i;
            queue.Submit(draw);
        }
    };
    Log::SetEcho(false);
    auto plainBackend = Backend();
    auto burstBackend = Backend();
    ASSERT_NE(plainBackend, nullptr);
    ASSERT_NE(burstBackend, nullptr);
    TextureCache plainCache(*plainBackend);
    TextureCache burstCache(*burstBackend);
    CountingExecutor first, second;
    burstCache.SetBurstExecutors({&first, &second});
    RenderQueue plain(&plainCache);
    RenderQueue burst(&burstCache);
    const CameraView camera{{0, 0}, 5.4f, {200, 200}};
    for (auto* pair : {&plain, &burst}) {
        RenderBackend& backend = pair == &plain ? static_cast<RenderBackend&>(*plainBackend) : *burstBackend;
        backend.BeginFrame({0, 0, 0, 1});
        submitFrame(*pair, 8);
        pair->Flush(backend, camera);
        backend.EndFrame();
    }
    EXPECT_EQ(first.posted + second.posted, 7) << "every raster of the frame; art that is not an SVG is not asked for";
    EXPECT_EQ(first.posted, 4) << "spread over the workers";
    EXPECT_EQ(second.posted, 3);
    EXPECT_EQ(burstCache.Count(), plainCache.Count());
    EXPECT_EQ(burstCache.InFlight(), 0u) << "the frame took what it asked for";
    SDL_Surface* a = plainBackend->Surface();
    SDL_Surface* b = burstBackend->Surface();
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, size_t(a->h * a->pitch)), 0) << "the same picture";

    burstBackend->BeginFrame({0, 0, 0, 1});
    submitFrame(burst, 8);
    ScreenDraw one;
    one.svgPath = square;
    one.size = {77, 77};
    burst.Submit(one);
    burst.Flush(*burstBackend, camera);
    burstBackend->EndFrame();
    EXPECT_EQ(first.posted + second.posted, 7) << "a single miss is rasterised on the frame as before";
    EXPECT_EQ(burstCache.Count(), plainCache.Count() + 1);
    Log::SetEcho(true);
}

// Large art past the 200 px picture (a raster of over 400,000 px) and a small square over it.
void SubmitBackdropAndSquare(RenderQueue& queue, const std::string& large, const std::string& square) {
    ScreenDraw backdrop;
    backdrop.svgPath = large;
    backdrop.size = {800, 534};
    queue.Submit(backdrop);
    ScreenDraw small;
    small.svgPath = square;
    small.position = {20, 20};
    small.size = {40, 40};
    small.order = 1;
    queue.Submit(small);
}

// Large art in such a frame is cut into bands, one per worker, so no worker
// is left with one long raster; the picture drawn is the whole raster's but
// for a few levels on antialiased edges.
TEST(TextureCacheBurst, LargeArtIsMadeInBandsOverTheWorkersAndDrawsAsTheWhole) {
    const std::string large = test::RenderFixture("bands.svg");
    const std::string square = test::RenderFixture("square.svg");
    auto submitFrame = [&](RenderQueue& queue) { SubmitBackdropAndSquare(queue, large, square); };
    auto plainBackend = Backend();
    auto burstBackend = Backend();
    ASSERT_NE(plainBackend, nullptr);
    ASSERT_NE(burstBackend, nullptr);
    TextureCache plainCache(*plainBackend);
    TextureCache burstCache(*burstBackend);
    CountingExecutor first, second;
    burstCache.SetBurstExecutors({&first, &second});
    RenderQueue plain(&plainCache);
    RenderQueue burst(&burstCache);
    const CameraView camera{{0, 0}, 5.4f, {200, 200}};
    for (auto* pair : {&plain, &burst}) {
        RenderBackend& backend = pair == &plain ? static_cast<RenderBackend&>(*plainBackend) : *burstBackend;
        backend.BeginFrame({0, 0, 0, 1});
        submitFrame(*pair);
        pair->Flush(backend, camera);
        backend.EndFrame();
    }
    EXPECT_EQ(first.posted + second.posted, 3) << "two bands and the square";
    EXPECT_GE(first.posted, 1);
    EXPECT_GE(second.posted, 1);
    EXPECT_EQ(burstCache.Count(), plainCache.Count());
    EXPECT_EQ(burstCache.InFlight(), 0u);
    SDL_Surface* a = plainBackend->Surface();
    SDL_Surface* b = burstBackend->Surface();
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    int largest = 0;
    const auto* pa = static_cast<const unsigned char*>(a->pixels);
    const auto* pb = static_cast<const unsigned char*>(b->pixels);
    for (int i = 0; i < a->h * a->pitch; ++i)
        largest = std::max(largest, std::abs(pa[i] - pb[i]));
    EXPECT_LE(largest, 64) << "the same picture but for antialiased edges";
}

// Art made ahead (while a loading screen shows) is the raster the frame would
// make: the same bands on the same workers. A frame that draws it before it
// is taken in waits for it instead of making it again; the plain uploads
// leave it, and UploadAhead takes it in the caller's order.
TEST(TextureCacheAhead, ArtMadeAheadIsTheRasterTheFrameMakesAndIsMadeOnce) {
    const std::string large = test::RenderFixture("bands.svg");
    const std::string square = test::RenderFixture("square.svg");
    auto submitFrame = [&](RenderQueue& queue) { SubmitBackdropAndSquare(queue, large, square); };
    const CameraView camera{{0, 0}, 5.4f, {200, 200}};
    auto frameBackend = Backend();
    auto aheadBackend = Backend();
    ASSERT_NE(frameBackend, nullptr);
    ASSERT_NE(aheadBackend, nullptr);
    CountingExecutor frameFirst, frameSecond, first, second;
    TextureCache frameCache(*frameBackend);
    frameCache.SetBurstExecutors({&frameFirst, &frameSecond});
    TextureCache aheadCache(*aheadBackend);
    aheadCache.SetBurstExecutors({&first, &second});
    RenderQueue frameQueue(&frameCache);
    RenderQueue aheadQueue(&aheadCache);

    frameBackend->BeginFrame({0, 0, 0, 1});
    submitFrame(frameQueue);
    frameQueue.Flush(*frameBackend, camera);
    frameBackend->EndFrame();

    aheadBackend->BeginFrame({0, 0, 0, 1});
    aheadCache.MakeAhead(large, 800, 534);
    aheadCache.MakeAhead(square, 40, 40);
    aheadCache.MakeAhead(square, 40, 40);  // on its way: not asked twice
    EXPECT_EQ(first.posted + second.posted, 3) << "two bands and the square";
    EXPECT_EQ(aheadCache.Count(), 0u) << "nothing is made on the frame";
    EXPECT_EQ(aheadCache.UploadReady(8), 0);
    aheadBackend->EndFrame();

    aheadBackend->BeginFrame({0, 0, 0, 1});
    submitFrame(aheadQueue);
    aheadQueue.Flush(*aheadBackend, camera);
    aheadBackend->EndFrame();
    EXPECT_EQ(first.posted + second.posted, 3) << "the frame waited for the rasters on their way";
    EXPECT_EQ(aheadCache.Count(), frameCache.Count());
    EXPECT_EQ(aheadCache.InFlight(), 0u);
    SDL_Surface* a = frameBackend->Surface();
    SDL_Surface* b = aheadBackend->Surface();
    ASSERT_EQ(a->h * a->pitch, b->h * b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, size_t(a->h * a->pitch)), 0) << "the same picture";

    aheadCache.MakeAhead(square, 60, 60);
    aheadCache.MakeAhead(square, 90, 90);
    EXPECT_EQ(aheadCache.UploadAhead(square, 60, 60), TextureCache::Ahead::OnItsWay);
    aheadCache.CollectAhead();
    EXPECT_EQ(aheadCache.UploadReady(8), 0) << "left for UploadAhead";
    EXPECT_EQ(aheadCache.UploadAhead(square, 90, 90), TextureCache::Ahead::Uploaded);
    EXPECT_EQ(aheadCache.UploadAhead(square, 60, 60), TextureCache::Ahead::Uploaded);
    EXPECT_EQ(aheadCache.UploadAhead(square, 60, 60), TextureCache::Ahead::Skipped) << "made already";
    EXPECT_EQ(aheadCache.UploadAhead(square, 120, 120), TextureCache::Ahead::Skipped) << "never asked for";
    EXPECT_EQ(aheadCache.Count(), frameCache.Count() + 2);
}

}  // namespace
}  // namespace eng
