/*
 * Times single frames of the play scene while a spawned Rush keeps passing. Setup starts the run,
 * steps once, spawns Rush and ties it to the current room. It then plays 600 untimed frames, so
 * start-up work stays out of both the timing and the allocation count.
 */
#include <benchmark/benchmark.h>

#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/rush/ChaseState_Rush.h"
#include "game/monsters/rush/Rush.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"

// A frame of room 0 with Rush passing back and forth and the character
// hidden: its run, the lamps it breaks, its sounds following it.
static void BM_RushPassingFrame(benchmark::State& state) {
    BenchGame game;
    if (!game.ok()) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    GamePlay* gamePlay = GamePlay::instance();
    gamePlay->LetsGo();
    game.Step();
    const eng::GameObject* prefab = gamePlay->GetMonsterPrefab(EMonster::RoomMonster_Rush);
    if (!prefab) {
        state.SkipWithError("no Rush template");
        return;
    }
    Rush* rush = eng::Runtime::Current().Instantiate(*prefab).GetComponent<Rush>();
    rush->Init(gamePlay->currentRoom.get());
    gamePlay->player->hidden = true;
    auto* chase = static_cast<ChaseState_Rush*>(rush->stateMachine->chaseState());
    // The count is topped up before every step, here and in the timed loop, so that the passes do
    // not run out however many iterations the benchmark picks.
    for (int i = 0; i < 600; ++i) {
        chase->chaseCount = 1000;  // keeps passing
        game.Step();
    }
    const uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        chase->chaseCount = 1000;
        game.Step();
        ++frames;
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames);
}
BENCHMARK(BM_RushPassingFrame)->Unit(benchmark::kMicrosecond);
