#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/BenchGame.h"
#include "support/WalkingGame.h"

// A steady frame of the play scene: the character idle in room 0.
static void BM_SteadyGamePlayFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.ok()) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    for (int i = 0; i < 120; ++i)
        game.Step();  // warm caches and pools
    const uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        game.Step();
        ++frames;
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames);
}
BENCHMARK(BM_SteadyGamePlayFrame)->Unit(benchmark::kMicrosecond);

// A frame with the character walking back and forth across room 0.
static void BM_WalkingFrame(benchmark::State& state) {
    WalkingGame walking;
    if (!walking.ok()) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    walking.Start();
    walking.Measure(state);
}
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMicrosecond);
