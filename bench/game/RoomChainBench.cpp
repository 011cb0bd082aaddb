#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/RoomTemplates.h"
#include "support/WalkingGame.h"

// A walking frame with a long chain built: the run's rooms are copied from
// the content's room groups, one after another, and switched off as the game
// switches off rooms behind the player. Switched-off rooms should cost
// nothing, so /1000 should take as long as /10.
static void BM_FrameWithRooms(benchmark::State& state) {
    WalkingGame walking;
    if (!walking.ok()) {
        state.SkipWithError("the play scene did not load");
        return;
    }
    GamePlay& gamePlay = walking.gamePlay();
    const std::vector<const eng::GameObject*> templates = RoomTemplates(gamePlay);
    if (templates.empty()) {
        state.SkipWithError("no room templates in content");
        return;
    }
    eng::Runtime& runtime = walking.game().runtime();
    const auto rooms = size_t(state.range(0));
    for (size_t i = gamePlay.instantiatedRooms.size(); i < rooms; ++i) {
        eng::GameObject& copy = runtime.Instantiate(*templates[i % templates.size()], &gamePlay.gameObject());
        Room* room = copy.GetComponent<Room>();
        room->SetData(int32_t(i), 0);  // places and wakes it, as the run does
        room->Disable();
    }
    walking.Start();
    walking.Measure(state);
    state.counters["behaviours"] = double(runtime.frameBehaviourCount());
    state.counters["renderers"] = double(eng::Renderer::Live().size());
}
BENCHMARK(BM_FrameWithRooms)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);
