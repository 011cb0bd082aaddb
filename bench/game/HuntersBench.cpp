#include <benchmark/benchmark.h>

#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/figure/Figure.h"
#include "game/monsters/seek/SeekMon.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"

namespace {

template <class Kind>
Kind* Make(GamePlay& gamePlay, EMonster kind) {
    const eng::GameObject* prefab = gamePlay.GetMonsterPrefab(kind);
    if (!prefab) return nullptr;
    Kind* monster = eng::Runtime::Current().Instantiate(*prefab).GetComponent<Kind>();
    if (monster) monster->Init(gamePlay.currentRoom.get());
    return monster;
}

}  // namespace

// A frame of room 0 with the Figure and Seek both running after the
// character, who walks away from them across the furnished room: their
// paths, the Figure's hearing, Seek's screams and re-planning, the agents,
// the skeletons and footsteps. Every 1.5 s the three are put back at their
// starting places (outside the timing and the allocation count).
static void BM_FigureAndSeekChasingFrame(benchmark::State& state) {
    BenchGame game;
    GamePlay* gamePlay = GamePlay::instance();
    if (!game.ok() || !gamePlay) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    gamePlay->LetsGo();
    game.Step();
    Figure* figure = Make<Figure>(*gamePlay, EMonster::RoomMonster_Figure);
    SeekMon* seek = Make<SeekMon>(*gamePlay, EMonster::RoomMonster_Seek);
    if (!figure || !seek) {
        state.SkipWithError("no Figure or Seek template");
        return;
    }
    Player& player = *gamePlay->player;
    VJoystick* stick = player.stateMachine->inputManager->joystick.get();
    const eng::Vec2 room = gamePlay->currentRoom->transform().position().xy();
    auto reset = [&] {
        player.SetPos(room + eng::Vec2{-2, -4.4f});
        figure->SetPos(room + eng::Vec2{-8, -3.4f});
        seek->SetPos(room + eng::Vec2{-8.5f, -4.6f});
        figure->heardPlayerStep();
        seek->stateMachine->ChangeState(seek->stateMachine->chaseState());
    };
    auto frame = [&] {
        stick->PressAt({0, 0});
        stick->DragTo({100, 0});
        game.Step();
    };
    for (int i = 0; i < 200; ++i)
        game.Step();                            // Seek rises
    for (int round = 0; round < 24; ++round) {  // warm: paths, clips, animations, the sound pool at its peak
        reset();
        for (int i = 0; i < 90; ++i)
            frame();
    }
    uint64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (frames % 90 == 0) {
            state.PauseTiming();
            reset();
            state.ResumeTiming();
        }
        const uint64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = double(allocations) / double(frames);
    state.counters["figureChasing"] = figure->stateMachine->currentState() == figure->stateMachine->chaseState();
    state.counters["seekChasing"] = seek->stateMachine->currentState() == seek->stateMachine->chaseState();
    state.counters["alive"] = !player.dead();
}
BENCHMARK(BM_FigureAndSeekChasingFrame)->Unit(benchmark::kMicrosecond);
