#include <benchmark/benchmark.h>

#include <utility>

#include "game/bot/Autopilot.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"

namespace {

// The bot plays through the same heap as the game; what its own turn of a
// frame allocates (its pilots' bookkeeping, and the game's answer to the
// buttons it presses) is counted apart, so the game's own figure shows too.
class CountedBot : public eng::FrameSystem {
public:
    void Run(eng::Runtime& runtime) override {
        const uint64_t before = AllocationCount();
        bot.Run(runtime);
        made_ += AllocationCount() - before;
    }
    // Allocations made in the bot's turns since the last call.
    uint64_t TakeMade() { return std::exchange(made_, 0); }

    Autopilot bot;

private:
    uint64_t made_ = 0;
};

}  // namespace

// The whole shipped run played by the bot, headless: how many seconds of game
// time pass per second of the machine's, and what frames allocate once the
// run is under way (most frames should allocate nothing).
static void BM_AutopilotRun(benchmark::State& state) {
    double gameSeconds = 0, frames = 0, allocations = 0, quietFrames = 0;
    double gameAllocations = 0, gameQuietFrames = 0;
    for (auto _ : state) {
        BenchGame game;
        if (!game.ok()) {
            state.SkipWithError("the play scene did not load");
            return;
        }
        CountedBot counted;
        game.runtime().AddSystem(eng::FrameStage::Input, &counted);
        int frame = 0;
        for (; !counted.bot.finished() && frame < 20000; ++frame) {
            const uint64_t before = AllocationCount();
            game.Step();
            const uint64_t inBot = counted.TakeMade();
            if (frame < 120) continue;  // loading and the first room's set-up
            const uint64_t made = AllocationCount() - before;
            allocations += double(made);
            quietFrames += made == 0 ? 1 : 0;
            gameAllocations += double(made - inBot);
            gameQuietFrames += made == inBot ? 1 : 0;
            frames += 1;
        }
        gameSeconds += frame / 60.0;
        game.runtime().RemoveSystem(&counted);
    }
    state.counters["gameSeconds/s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = allocations / frames;
    state.counters["framesWithoutAllocation%"] = 100 * quietFrames / frames;
    state.counters["allocsOutsideBot/frame"] = gameAllocations / frames;
    state.counters["framesWithoutAllocationOutsideBot%"] = 100 * gameQuietFrames / frames;
}
BENCHMARK(BM_AutopilotRun)->Unit(benchmark::kMillisecond);
