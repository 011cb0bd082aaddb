/*
 * Times the player's skeleton animation in three cuts: posing the bones, turning one fixed pose
 * into quads, and the whole component doing both. Each benchmark loads its data and starts the
 * animation before its loop, so loading stays out of the time. The two that advance the animation
 * also compare the allocation count before and after the loop to give a figure per frame.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Runtime.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Callers keep the returned pointer in a local declared before the skeleton built from it, so the
// data outlives that skeleton.
std::shared_ptr<const eng::SkeletonData> PlayerSkeleton(eng::AssetLibrary& assets) {
    return eng::SkeletonLoader::Load(assets, "skeletons/player");
}

// One frame of the character's walk: advance the track, pose the bones.
void BM_SkeletonUpdate(benchmark::State& state) {
    eng::AssetLibrary assets(GAME_CONTENT_DIR);
    const auto data = PlayerSkeleton(assets);
    eng::Skeleton skeleton(*data);
    auto track = std::make_shared<eng::AnimationState>(data);
    track->SetAnimation("run_1", true);
    // Read after the set-up so that loading is not counted. Whatever the first pass allocates is
    // still included, spread over all iterations.
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        // The order matters: time moves on, the track then writes its pose to the bones, and the
        // world transforms are computed from that pose.
        track->Update(kFrame);
        track->Apply(skeleton);
        skeleton.UpdateWorldTransform();
        benchmark::DoNotOptimize(skeleton.bones().back().world);
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(state.iterations());
}
BENCHMARK(BM_SkeletonUpdate);

// The quads of one pose, into a list kept between frames.
void BM_SkeletonDrawList(benchmark::State& state) {
    eng::AssetLibrary assets(GAME_CONTENT_DIR);
    const auto data = PlayerSkeleton(assets);
    eng::Skeleton skeleton(*data);
    // Posed once, outside the loop, so that only building the list is timed. The animation must
    // exist in the data, since the result is used directly.
    data->FindAnimation("run_1")->Apply(skeleton, 0.3f);
    skeleton.UpdateWorldTransform();
    eng::Skeleton::DrawSettings settings;
    settings.toWorld = eng::Affine2::FromPlacement({2, -3}, 0, {-0.9f, 0.9f});
    std::vector<eng::SpriteDraw> draws;
    for (auto _ : state) {
        // Clearing keeps the vector's capacity, so later passes reuse its memory. It also leaves
        // just one pose's quads at the end, which the counter below relies on.
        draws.clear();
        skeleton.BuildDrawList(settings, draws);
        benchmark::DoNotOptimize(draws.data());
    }
    state.counters["quads"] = double(draws.size());
}
BENCHMARK(BM_SkeletonDrawList);

// What a frame costs the component: advance, pose and list, as the
// animation and render stages do.
void BM_SkeletonAnimationFrame(benchmark::State& state) {
    eng::RuntimeConfig config;
    config.contentRoot = GAME_CONTENT_DIR;
    config.fixedStep = true;
    eng::Runtime runtime(config);
    eng::GameObject& object = runtime.CreateObject("Player");
    auto& animation = object.AddComponent<eng::SkeletonAnimation>();
    animation.skeletonData.Set(PlayerSkeleton(runtime.assets()), "skeletons/player");
    animation.SetAnimation("run_1", true);
    // Footsteps are listened to, as the game does.
    int steps = 0;
    animation.state().Event.Add([&steps](eng::TrackEntry&, const eng::SkeletonEvent&) { ++steps; });
    std::vector<eng::SpriteDraw> draws;
    // One build before the count starts, so that the list's first growth is not charged to the
    // measured frames.
    animation.BuildDrawList(draws);
    const uint64_t before = AllocationCount();
    for (auto _ : state) {
        // The component is driven directly and the runtime is never stepped, so no other system's
        // work enters the figure.
        animation.Advance(kFrame);
        animation.BuildDrawList(draws);
        benchmark::DoNotOptimize(draws.data());
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(state.iterations());
    state.counters["steps"] = double(steps);
}
BENCHMARK(BM_SkeletonAnimationFrame);

}  // namespace
