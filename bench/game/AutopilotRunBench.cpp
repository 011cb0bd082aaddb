#include <benchmark/benchmark.h>

#include "game/bot/Autopilot.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"

// The whole shipped run played by the bot, headless: how many seconds of game
// time pass per second of the machine's, and what frames allocate once the
// run is under way (rooms are built and items fly on some frames; most
// frames should allocate nothing).
static void BM_AutopilotRun(benchmark::State& state) {
    double gameSeconds = 0, frames = 0, allocations = 0, quietFrames = 0;
    for (auto _ : state) {
        BenchGame game;
        if (!game.ok()) {
            state.SkipWithError("the play scene did not load");
            return;
        }
        Autopilot bot;
        game.runtime().AddSystem(eng::FrameStage::Input, &bot);
        int frame = 0;
        for (; !bot.finished() && frame < 20000; ++frame) {
            const uint64_t before = AllocationCount();
            game.Step();
            if (frame < 120) continue;  // loading and the first room's set-up
            const uint64_t made = AllocationCount() - before;
            allocations += double(made);
            quietFrames += made == 0 ? 1 : 0;
            frames += 1;
        }
        gameSeconds += frame / 60.0;
        game.runtime().RemoveSystem(&bot);
    }
    state.counters["gameSeconds/s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = allocations / frames;
    state.counters["framesWithoutAllocation%"] = 100 * quietFrames / frames;
}
BENCHMARK(BM_AutopilotRun)->Unit(benchmark::kMillisecond);
