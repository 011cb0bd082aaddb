#include <benchmark/benchmark.h>

#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/world/GamePlay.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"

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

// A frame with the character walking back and forth across room 0: the
// joystick, the states, the box casts, the skeleton and its footsteps.
static void BM_WalkingFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.ok()) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    GamePlay* gamePlay = GamePlay::instance();
    gamePlay->LetsGo();
    VJoystick* stick = gamePlay->player->stateMachine->inputManager->joystick.get();
    float push = 100;
    auto walk = [&] {
        const float x = gamePlay->player->pos.x;
        if (x > 6) push = -100;
        if (x < -6) push = 100;
        stick->PressAt({0, 0});
        stick->DragTo({push, 0});
        game.Step();
    };
    for (int i = 0; i < 600; ++i)
        walk();  // warm: every animation, clip and texture met once
    const uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        walk();
        ++frames;
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames);
}
BENCHMARK(BM_WalkingFrame)->Unit(benchmark::kMicrosecond);
