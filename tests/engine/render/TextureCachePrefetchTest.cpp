#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SvgBands.h"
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
    cache.SetArtWorkers({&executor});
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
    cache.SetArtWorkers({&executor});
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
    cache.SetArtWorkers({&executor});
    const std::string square = test::RenderFixture("square.svg");
    backend->BeginFrame({});
    cache.Prefetch(square, 300, 300);
    ASSERT_EQ(cache.InFlight(), 1u);
    ASSERT_NE(cache.GetSvg(square, 300, 300), nullptr);
    EXPECT_EQ(cache.InFlight(), 0u) << "the worker's raster was taken";
    executor.Flush();
    EXPECT_EQ(cache.UploadReady(4), 0) << "nothing of it was left to come";
    EXPECT_EQ(cache.Count(), 1u);
}

TEST(TextureCachePrefetch, BrokenArtAheadWarnsOnceAndIsNotAskedAgain) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    Log::SetEcho(false);
    const size_t before = Log::Lines().size();
    InlineExecutor executor;
    TextureCache cache(*backend);
    cache.SetArtWorkers({&executor});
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

// Large art still queued or being made in bands when its cache goes: what
// no worker started is dropped, what they are making is freed when done.
TEST(TextureCachePrefetch, ACacheGoneBeforeItsWorkFinishesLosesNothingElse) {
    auto backend = Backend();
    ASSERT_NE(backend, nullptr);
    WorkerExecutor first, second;
    const std::string large = test::RenderFixture("bands.svg");
    {
        TextureCache cache(*backend);
        cache.SetArtWorkers({&first, &second});
        backend->BeginFrame({});
        for (int i = 0; i < TextureCache::kMaxInFlight; ++i)
            cache.Prefetch(large, 400 + 40 * i, 1);
        EXPECT_EQ(cache.InFlight(), size_t(TextureCache::kMaxInFlight));
        cache.Prefetch(large, 100, 100);
        EXPECT_EQ(cache.InFlight(), size_t(TextureCache::kMaxInFlight)) << "a few at a time";
    }
    first.Flush();
    second.Flush();
}

// Counts the pieces (rasters or bands) handed to it; they run in Pump.
class CountingExecutor : public InlineExecutor {
public:
    void Post(Work work) override {
        ++posted;
        InlineExecutor::Post(std::move(work));
    }
    int posted = 0;
};

// The same frame drawn by a cache that rasterises on the frame and by one
// with two workers, each into a picture of its own.
class TextureCacheBurstPair : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        plainBackend = OffscreenBackend::Create({200, 200}, &error);
        burstBackend = OffscreenBackend::Create({200, 200}, &error);
        if (!plainBackend || !burstBackend) GTEST_SKIP() << "no offscreen renderer: " << error;
        plainCache = std::make_unique<TextureCache>(*plainBackend);
        burstCache = std::make_unique<TextureCache>(*burstBackend);
        burstCache->SetArtWorkers({&first, &second});
        plain = std::make_unique<RenderQueue>(plainCache.get());
        burst = std::make_unique<RenderQueue>(burstCache.get());
    }
    void DrawFrame(RenderQueue& queue, OffscreenBackend& backend, const std::function<void(RenderQueue&)>& submit) {
        backend.BeginFrame({0, 0, 0, 1});
        submit(queue);
        queue.Flush(backend, camera);
        backend.EndFrame();
    }
    void DrawBoth(const std::function<void(RenderQueue&)>& submit) {
        DrawFrame(*plain, *plainBackend, submit);
        DrawFrame(*burst, *burstBackend, submit);
    }
    bool SamePicture() const {
        const SDL_Surface* a = plainBackend->Surface();
        const SDL_Surface* b = burstBackend->Surface();
        return a->h * a->pitch == b->h * b->pitch && std::memcmp(a->pixels, b->pixels, size_t(a->h * a->pitch)) == 0;
    }

    const CameraView camera{{0, 0}, 5.4f, {200, 200}};
    const std::string square = test::RenderFixture("square.svg");
    const std::string large = test::RenderFixture("bands.svg");
    std::unique_ptr<OffscreenBackend> plainBackend, burstBackend;
    CountingExecutor first, second;
    std::unique_ptr<TextureCache> plainCache, burstCache;
    std::unique_ptr<RenderQueue> plain, burst;
};

// A frame whose art is missing (a scene's first frame) has it made on the
// workers, spread over them, and draws exactly what rasterising on the
// frame draws.
TEST_F(TextureCacheBurstPair, AFramesMissingArtIsMadeOnTheWorkersAndDrawsTheSame) {
    const std::string broken = test::RenderFixture("broken.svg");
    auto submitFrame = [&](RenderQueue& queue) {
        for (int i = 0; i < 8; ++i) {
            ScreenDraw draw;
            draw.svgPath = i == 1 ? std::string_view(broken) : std::string_view(square);
            draw.position = {float(10 + 45 * (i % 4)), float(10 + 45 * (i / 4))};
            draw.size = {float(20 + 5 * i), float(20 + 5 * i)};
            draw.order = i;
            queue.Submit(draw);
        }
    };
    Log::SetEcho(false);
    DrawBoth(submitFrame);
    Log::SetEcho(true);
    EXPECT_EQ(first.posted + second.posted, 7) << "every raster of the frame; art that is not an SVG is not asked for";
    EXPECT_EQ(first.posted, 4) << "spread over the workers";
    EXPECT_EQ(second.posted, 3);
    EXPECT_EQ(burstCache->Count(), plainCache->Count());
    EXPECT_EQ(burstCache->InFlight(), 0u) << "the frame took what it asked for";
    EXPECT_TRUE(SamePicture());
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

// Large art is cut into its bands over the workers, so no worker is left
// with one long raster; the frame that rasterises it itself cuts it the
// same way, so the pictures are the same to the byte.
TEST_F(TextureCacheBurstPair, LargeArtIsMadeInBandsOverTheWorkersAndDrawsAsOnTheFrame) {
    DrawBoth([&](RenderQueue& queue) { SubmitBackdropAndSquare(queue, large, square); });
    const int bands = SvgBands::BandCount(534);
    ASSERT_GT(bands, 2);
    EXPECT_EQ(first.posted + second.posted, bands + 1) << "the bands and the square";
    EXPECT_GE(second.posted, bands / 2);
    EXPECT_EQ(burstCache->Count(), plainCache->Count());
    EXPECT_EQ(burstCache->InFlight(), 0u);
    EXPECT_TRUE(SamePicture());
}

// Art made ahead (while a loading screen shows) is the raster the frame would
// make. A frame that draws it before it is taken in waits for it instead of
// making it again; the plain uploads leave it, and UploadAhead takes it in
// the caller's order.
TEST_F(TextureCacheBurstPair, ArtMadeAheadIsTheRasterTheFrameMakesAndIsMadeOnce) {
    auto submitFrame = [&](RenderQueue& queue) { SubmitBackdropAndSquare(queue, large, square); };
    DrawFrame(*plain, *plainBackend, submitFrame);

    burstBackend->BeginFrame({0, 0, 0, 1});
    burstCache->MakeAhead(large, 800, 534);
    burstCache->MakeAhead(square, 40, 40);
    burstCache->MakeAhead(square, 40, 40);  // on its way: not asked twice
    const int posted = first.posted + second.posted;
    EXPECT_EQ(posted, SvgBands::BandCount(534) + 1) << "the bands and the square";
    EXPECT_EQ(burstCache->Count(), 0u) << "nothing is made on the frame";
    EXPECT_EQ(burstCache->UploadReady(8), 0);
    burstBackend->EndFrame();

    DrawFrame(*burst, *burstBackend, submitFrame);
    EXPECT_EQ(first.posted + second.posted, posted) << "the frame waited for the rasters on their way";
    EXPECT_EQ(burstCache->Count(), plainCache->Count());
    EXPECT_EQ(burstCache->InFlight(), 0u);
    EXPECT_TRUE(SamePicture());

    burstCache->MakeAhead(square, 60, 60);
    burstCache->MakeAhead(square, 90, 90);
    EXPECT_EQ(burstCache->UploadAhead(square, 60, 60), TextureCache::Ahead::OnItsWay);
    burstCache->CollectAhead();
    EXPECT_EQ(burstCache->UploadReady(8), 0) << "left for UploadAhead";
    EXPECT_EQ(burstCache->UploadAhead(square, 90, 90), TextureCache::Ahead::Uploaded);
    EXPECT_EQ(burstCache->UploadAhead(square, 60, 60), TextureCache::Ahead::Uploaded);
    EXPECT_EQ(burstCache->UploadAhead(square, 60, 60), TextureCache::Ahead::Skipped) << "made already";
    EXPECT_EQ(burstCache->UploadAhead(square, 120, 120), TextureCache::Ahead::Skipped) << "never asked for";
    EXPECT_EQ(burstCache->Count(), plainCache->Count() + 2);
}

// Prefetching keeps to its workers, leaving the others to the frame; a frame
// that then waits for that art has every worker take a share.
TEST_F(TextureCacheBurstPair, PrefetchingKeepsToItsWorkersAndAFrameThatWaitsTakesThemAll) {
    burstCache->SetArtWorkers({&first, &second}, 1);
    burstBackend->BeginFrame({0, 0, 0, 1});
    burstCache->Prefetch(large, 800, 534);
    burstBackend->EndFrame();
    EXPECT_EQ(first.posted, SvgBands::BandCount(534));
    EXPECT_EQ(second.posted, 0);
    DrawBoth([&](RenderQueue& queue) {
        ScreenDraw backdrop;
        backdrop.svgPath = large;
        backdrop.size = {800, 534};
        queue.Submit(backdrop);
    });
    EXPECT_GT(second.posted, 0) << "the waiting frame's bands went to every worker";
    EXPECT_EQ(burstCache->InFlight(), 0u);
    EXPECT_TRUE(SamePicture());
}

// How a raster is asked for, and on how many worker threads.
struct Way {
    const char* name;
    int threads;
    enum How { OnTheFrame, Burst, Ahead, Prefetched } how;
    int bandsUpFirst = 0;  // bands copied into its texture as they come, before it is taken
};

// The bands of a raster are fixed by its size, so the bytes are the same
// whoever makes it and however many make it side by side.
TEST(TextureCacheBands, ARasterIsTheSameBytesHoweverItIsMade) {
    const std::string large = test::RenderFixture("bands.svg");
    const std::string square = test::RenderFixture("square.svg");
    constexpr int kWidth = 800;
    const Way ways[] = {
        {"on the frame, no workers", 0, Way::OnTheFrame},
        {"on the frame beside a worker", 1, Way::OnTheFrame},
        {"in a frame's burst over three workers", 3, Way::Burst},
        {"ahead on one worker", 1, Way::Ahead},
        {"ahead on five workers", 5, Way::Ahead},
        {"prefetched on two workers", 2, Way::Prefetched},
        {"ahead, two bands up before it is taken", 2, Way::Ahead, 2},
        {"prefetched, every band up before it is taken", 3, Way::Prefetched, 100},
    };
    std::vector<unsigned char> expected;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::string error;
        auto backend = OffscreenBackend::Create({1024, 1024}, &error);
        if (!backend) GTEST_SKIP() << "no offscreen renderer: " << error;
        std::vector<std::unique_ptr<WorkerExecutor>> threads;
        std::vector<Executor*> workers;
        for (int i = 0; i < way.threads; ++i) {
            threads.push_back(std::make_unique<WorkerExecutor>());
            workers.push_back(threads.back().get());
        }
        auto finishWork = [&] {
            for (Executor* worker : workers)
                worker->Flush();
        };
        TextureCache cache(*backend);
        cache.SetAtlasPages(TextureAtlas::kDefaultPageSide, 0);  // every raster a texture of its own
        cache.SetArtWorkers(workers);
        backend->BeginFrame({0, 0, 0, 0});
        switch (way.how) {
            case Way::OnTheFrame:
                break;
            case Way::Burst:
                cache.Want(large, kWidth, 1);
                cache.Want(square, 40, 40);
                cache.MakeWanted();
                break;
            case Way::Ahead:
                cache.MakeAhead(large, kWidth, 1);
                finishWork();
                EXPECT_EQ(cache.UploadBands(way.bandsUpFirst), way.bandsUpFirst);
                EXPECT_EQ(cache.Count(), 0u) << "in the store only when whole";
                EXPECT_EQ(cache.UploadAhead(large, kWidth, 1), TextureCache::Ahead::Uploaded);
                break;
            case Way::Prefetched:
                cache.Prefetch(large, kWidth, 1);
                finishWork();
                if (way.bandsUpFirst > 0) EXPECT_GT(cache.UploadBands(way.bandsUpFirst), 2);
                EXPECT_EQ(cache.UploadBands(way.bandsUpFirst), 0) << "each band goes up once";
                EXPECT_EQ(cache.UploadReady(1), 1);
                break;
        }
        const Texture* texture = cache.GetSvg(large, kWidth, 1);
        ASSERT_NE(texture, nullptr);
        ASSERT_NE(texture->sdl, nullptr);
        EXPECT_EQ(cache.Count(), 1u) << "made once";
        ASSERT_GT(SvgBands::BandCount(texture->height), 2) << "the fixture is made in bands";
        SDL_SetTextureBlendMode(texture->sdl, SDL_BLENDMODE_NONE);
        const SDL_Rect at{0, 0, texture->width, texture->height};
        SDL_RenderCopy(backend->Sdl(), texture->sdl, nullptr, &at);
        backend->EndFrame();
        const SDL_Surface* picture = backend->Surface();
        const auto* pixels = static_cast<const unsigned char*>(picture->pixels);
        const std::vector<unsigned char> bytes(pixels, pixels + size_t(picture->h) * size_t(picture->pitch));
        if (expected.empty())
            expected = bytes;
        else
            EXPECT_TRUE(bytes == expected) << "the same bytes as " << ways[0].name;
    }
}

}  // namespace
}  // namespace eng
