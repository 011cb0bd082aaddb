#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/Runtime.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"

namespace {

constexpr int kObstacle = 3;  // content/settings/layers.json

// A room's floor (y -5.4 to -2.1) walled in and furnished with obstacles:
// bookcases and a wardrobe along the back, tables and chairs across the
// middle, a sofa and vases at the front, so crossings must weave.
class FurnishedRoom {
public:
    FurnishedRoom() : runtime_({GAME_CONTENT_DIR, "", 1600, 740, true, 1}) {
        AddBox({0, -1.9f}, {24, 0.4f});  // back wall
        AddBox({0, -5.6f}, {24, 0.4f});  // front edge
        AddBox({-9.8f, -3.75f}, {0.4f, 3.3f});
        AddBox({9.8f, -3.75f}, {0.4f, 3.3f});
        for (int i = 0; i < 5; ++i)  // bookcases and a wardrobe
            AddBox({-7.5f + 3.6f * float(i), -2.45f}, {1.4f, 0.7f});
        for (int i = 0; i < 4; ++i) {  // tables reaching across most of the depth
            const float x = -6.0f + 4.0f * float(i);
            AddBox({x, i % 2 ? -3.0f : -4.6f}, {1.6f, 1.2f});
            AddCircle({x + 1.3f, i % 2 ? -3.4f : -4.2f}, 0.3f);  // a chair beside it
        }
        AddBox({7.0f, -5.0f}, {2.2f, 0.6f});  // sofa
        for (int i = 0; i < 3; ++i)
            AddCircle({-8.0f + 7.0f * float(i), -5.0f}, 0.25f);  // vases
        eng::GameObject& object = runtime_.CreateObject("NavGrid");
        auto grid = std::make_unique<eng::NavGrid>();
        grid->center = {0, -3.8f};
        grid->obstacleLayers.bits = 1u << kObstacle;
        grid_ = &static_cast<eng::NavGrid&>(object.AddComponent(std::move(grid)));
        grid_->Scan();
    }

    eng::NavGrid& grid() { return *grid_; }

private:
    void AddBox(eng::Vec2 at, eng::Vec2 size) {
        auto box = std::make_unique<eng::BoxCollider>();
        box->size = size;
        Add(at, std::move(box));
    }
    void AddCircle(eng::Vec2 at, float radius) {
        auto circle = std::make_unique<eng::CircleCollider>();
        circle->radius = radius;
        Add(at, std::move(circle));
    }
    void Add(eng::Vec2 at, std::unique_ptr<eng::Collider> collider) {
        eng::GameObject& object = runtime_.CreateObject("Piece");
        object.layer = kObstacle;
        object.transform().localPosition = {at.x, at.y, 0};
        object.AddComponent(std::move(collider));
    }

    eng::Runtime runtime_;
    eng::NavGrid* grid_ = nullptr;
};

struct Crossing {
    eng::Vec2 from, to;
};

// Corner to corner, end to end and front to back.
std::vector<Crossing> Crossings(eng::Vec2 room) {
    return {{{room.x - 9, room.y - 5.1f}, {room.x + 9, room.y - 3.0f}},
            {{room.x + 9, room.y - 5.1f}, {room.x - 9, room.y - 3.0f}},
            {{room.x - 9, room.y - 3.8f}, {room.x + 9, room.y - 3.8f}},
            {{room.x - 1, room.y - 5.2f}, {room.x + 1, room.y - 2.2f}}};
}

void RunRequests(benchmark::State& state, eng::NavGrid& grid, const std::vector<Crossing>& crossings) {
    std::vector<eng::Vec2> path;
    for (const Crossing& c : crossings)
        grid.FindPath(c.from, c.to, path);  // size the path buffer
    const uint64_t before = AllocationCount();
    int64_t requests = 0, found = 0;
    size_t points = 0;
    for (auto _ : state) {
        const Crossing& c = crossings[size_t(requests) % crossings.size()];
        found += grid.FindPath(c.from, c.to, path) ? 1 : 0;
        points += path.size();
        benchmark::DoNotOptimize(path.data());
        ++requests;
    }
    state.counters["allocs/request"] = double(AllocationCount() - before) / double(requests);
    state.counters["found"] = double(found) / double(requests);
    state.counters["points/path"] = double(points) / double(requests);
}

}  // namespace

// One path request across a room furnished with obstacles (goal: 50 us or less).
static void BM_PathRequestInFurnishedRoom(benchmark::State& state) {
    FurnishedRoom room;
    RunRequests(state, room.grid(), Crossings({0, 0}));
}
BENCHMARK(BM_PathRequestInFurnishedRoom)->Unit(benchmark::kMicrosecond);

// The same on the grid of the shipped run's first room.
static void BM_PathRequestInShippedRoom(benchmark::State& state) {
    BenchGame game;
    eng::NavGrid* grid = eng::NavGrid::main();
    GamePlay* gamePlay = GamePlay::instance();
    if (!game.ok() || !grid || !gamePlay || !gamePlay->currentRoom) {
        state.SkipWithError("the play scene did not load with a navigation grid");
        return;
    }
    game.Step();
    RunRequests(state, *grid, Crossings(gamePlay->currentRoom->transform().position().xy()));
}
BENCHMARK(BM_PathRequestInShippedRoom)->Unit(benchmark::kMicrosecond);

// Rescanning the furnished room, as the game does on entering a room.
static void BM_ScanFurnishedRoom(benchmark::State& state) {
    FurnishedRoom room;
    for (auto _ : state)
        room.grid().Scan();
}
BENCHMARK(BM_ScanFurnishedRoom)->Unit(benchmark::kMicrosecond);

// An agent walking its path, one frame's step, then a new request at the end.
static void BM_AgentStep(benchmark::State& state) {
    FurnishedRoom room;
    eng::Runtime& runtime = eng::Runtime::Current();
    eng::GameObject& walker = runtime.CreateObject("Walker");
    walker.transform().localPosition = {-9, -5.1f, 0};
    auto component = std::make_unique<eng::NavAgent>();
    component->maxSpeed = 4;
    eng::NavAgent& agent = static_cast<eng::NavAgent&>(walker.AddComponent(std::move(component)));
    const std::vector<Crossing> crossings = Crossings({0, 0});
    size_t leg = 0;
    auto step = [&] {
        if (agent.reachedEndOfPath()) agent.RequestPath(agent.position(), crossings[leg++ % 2].to);
        runtime.Step(1.0 / 60);
    };
    for (int i = 0; i < 600; ++i)
        step();
    const uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames);
}
BENCHMARK(BM_AgentStep)->Unit(benchmark::kMicrosecond);
