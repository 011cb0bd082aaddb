#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"

// A walking frame with a long chain built: the run's rooms are copied from
// the content's room groups, one after another, and switched off as the game
// switches off rooms behind the player. Switched-off rooms should cost
// nothing, so /1000 should take as long as /10.
static void BM_FrameWithRooms(benchmark::State& state) {
    BenchGame game;
    if (!game.ok()) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    GamePlay* gamePlay = GamePlay::instance();
    std::vector<const eng::GameObject*> templates;
    for (const RoomGroup& group : gamePlay->roomGroups) {
        for (const auto& room : group.rooms) {
            if (room) templates.push_back(room.object());
        }
    }
    if (templates.empty()) {
        state.SkipWithError("no room templates in content");
        return;
    }
    const auto rooms = size_t(state.range(0));
    for (size_t i = gamePlay->instantiatedRooms.size(); i < rooms; ++i) {
        eng::GameObject& copy = game.runtime().Instantiate(*templates[i % templates.size()], &gamePlay->gameObject());
        Room* room = copy.GetComponent<Room>();
        room->SetData(int32_t(i), 0);  // places and wakes it, as the run does
        room->Disable();
    }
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
        walk();
    const uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        walk();
        ++frames;
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames);
    state.counters["behaviours"] = double(game.runtime().frameBehaviourCount());
    state.counters["renderers"] = double(eng::Renderer::Live().size());
}
BENCHMARK(BM_FrameWithRooms)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
