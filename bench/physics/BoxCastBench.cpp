/*
 * Times two physics costs in one synthetic room: short box casts against obstacles, and the
 * contact step that tracks triggers. Each benchmark builds its own room, whose runtime holds the
 * colliders while the static physics calls query them. Both do their first-use work before
 * counting allocations, so the reported figures describe the steady state.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/scene/Runtime.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kPlayer = 1;  // content/settings/layers.json
constexpr int kObstacle = 3;
constexpr int kTrigger = 4;

// A room as the game builds them: walls, floor edge, furniture, a few slanted
// and round pieces, and trigger areas at the doors, about 40 colliders.
class BenchRoom {
public:
    BenchRoom() : runtime_({GAME_CONTENT_DIR, "", 1600, 740, true, 1}) {
        AddBox({0, -1.7f}, {19.2f, 0.4f});  // back wall
        AddBox({0, -5.6f}, {19.2f, 0.4f});  // front edge
        AddBox({-9.8f, -3.6f}, {0.4f, 4});  // side walls
        AddBox({9.8f, -3.6f}, {0.4f, 4});
        // Pieces alternate between the front (y -4.9, even i) and the back (y -2.4, odd i), with x
        // running from -8.5 to 8.06. Heights cycle through five values from 0.3 to 0.38, so the
        // edges do not all line up.
        for (int i = 0; i < 24; ++i) {  // furniture along the room
            const float x = -8.5f + 0.72f * float(i);
            AddBox({x, i % 2 ? -2.4f : -4.9f}, {0.5f, 0.3f + 0.02f * float(i % 5)});
        }
        for (int i = 0; i < 4; ++i) {
            auto ramp = std::make_unique<eng::PolygonCollider>();
            ramp->points = {{0, 0}, {0.8f, 0}, {0.8f, 0.6f}, {0.3f, 0.9f}};
            Add({-6.0f + 4.0f * float(i), -3.0f}, std::move(ramp), kObstacle);
        }
        for (int i = 0; i < 4; ++i) {
            auto pot = std::make_unique<eng::CircleCollider>();
            pot->radius = 0.2f;
            Add({-7.0f + 4.0f * float(i), -4.2f}, std::move(pot), kObstacle);
        }
        // Doors stand at x -6, 0 and 6 on their own layer, which the obstacle mask leaves out, so
        // the casts pass over them and only the contact step has to deal with them.
        for (int i = 0; i < 3; ++i) {
            auto door = std::make_unique<eng::BoxCollider>();
            door->size = {1.2f, 1.0f};
            door->isTrigger = true;
            Add({-6.0f + 6.0f * float(i), -2.4f}, std::move(door), kTrigger);
        }
        // The body spans x -6.39 to -5.61 and y -2.69 to -2.31, wholly inside the first door's
        // area (x -6.6 to -5.4, y -2.9 to -1.9), which gives the contact step a lasting overlap to
        // track.
        auto body = std::make_unique<eng::BoxCollider>();
        body->size = {0.78f, 0.38f};
        Add({-6.0f, -2.5f}, std::move(body), kPlayer);  // the character standing in a doorway
        eng::LayerMask obstacles;
        // The mask has one bit per layer: layer 3 gives 1 << 3 = 8, so the player and trigger
        // layers are not hit.
        obstacles.bits = 1u << kObstacle;
        obstacles_ = obstacles;
    }

    eng::LayerMask obstacles() const { return obstacles_; }

private:
    void AddBox(eng::Vec2 at, eng::Vec2 size) {
        auto box = std::make_unique<eng::BoxCollider>();
        box->size = size;
        Add(at, std::move(box), kObstacle);
    }
    void Add(eng::Vec2 at, std::unique_ptr<eng::Collider> collider, int layer) {
        eng::GameObject& object = runtime_.CreateObject("Piece");
        object.layer = layer;
        object.transform().localPosition = {at.x, at.y, 0};
        object.AddComponent(std::move(collider));
    }

    eng::Runtime runtime_;
    eng::LayerMask obstacles_;
};

// The character's horizontal and vertical casts at a spread of places.
void BM_BoxCastInRoom(benchmark::State& state) {
    BenchRoom room;
    const eng::Vec2 size{0.78f, 0.38f};
    // Polygon colliders size their world-point buffers on first use.
    benchmark::DoNotOptimize(eng::Physics::BoxCast({0, -4}, size, 0, {1, 0}, 20, room.obstacles()));
    int64_t casts = 0, hits = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        // casts grows by two a round, so x takes 24 values from -9 to 8.02 and y takes 25 from
        // -4.8 to -2.16. As 24 and 25 share no factor, the pairs repeat only after 600 rounds. The
        // third round, with casts at 4, starts from (-7.52, -4.36).
        const float x = -9.0f + 0.37f * float(casts % 48);
        const float y = -4.8f + 0.11f * float(casts % 25);
        const uint64_t before = AllocationCount();
        const eng::RaycastHit across = eng::Physics::BoxCast({x, y}, size, 0, {1, 0}, 0.08f, room.obstacles());
        const eng::RaycastHit up = eng::Physics::BoxCast({x, y}, size, 0, {0, 1}, 0.05f, room.obstacles());
        // Only the two casts lie between the readings, so allocations made elsewhere in the loop
        // are not charged to them.
        allocations += AllocationCount() - before;
        benchmark::DoNotOptimize(across);
        benchmark::DoNotOptimize(up);
        hits += bool(across) + bool(up);
        casts += 2;
    }
    // Items are single casts, while the reported time is for an iteration, which makes two.
    state.SetItemsProcessed(casts);
    state.counters["allocs/cast"] = double(allocations) / double(casts);
    state.counters["hit ratio"] = double(hits) / double(casts);
}
BENCHMARK(BM_BoxCastInRoom);

// One trigger step of the same room once its contacts are warm.
void BM_TriggerStepInRoom(benchmark::State& state) {
    BenchRoom room;
    eng::PhysicsWorld& world = eng::PhysicsWorld::Get();
    // The first steps find the overlaps and set up their records; running them here keeps that out
    // of the allocation count.
    for (int i = 0; i < 4; ++i)
        world.StepContacts();
    const uint64_t before = AllocationCount();
    int64_t steps = 0;
    for (auto _ : state) {
        world.StepContacts();
        ++steps;
    }
    state.counters["allocs/step"] = double(AllocationCount() - before) / double(steps);
    state.counters["contacts"] = double(world.contactCount());
}
BENCHMARK(BM_TriggerStepInRoom);

}  // namespace
