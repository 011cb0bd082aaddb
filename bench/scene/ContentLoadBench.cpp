#include <benchmark/benchmark.h>

#include "support/BenchGame.h"

// From nothing to the play scene set up: every prefab, data asset and sprite size read.
static void BM_LoadContentAndSetUpARun(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame game;
        if (!game.ok()) state.SkipWithError("the play scene did not load");
        benchmark::DoNotOptimize(game.runtime().activeScene());
    }
}
BENCHMARK(BM_LoadContentAndSetUpARun)->Unit(benchmark::kMillisecond);
