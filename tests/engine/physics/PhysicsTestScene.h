/*
 * Gives each physics test its own runtime and content folder, while the physics world behind them
 * is shared by the whole process. The settings files are written in the constructor body, after
 * the runtime member exists but before the test body runs, so a test may still replace them. The
 * shape helpers fill in a collider, place an object and join the two through Attach, which hands
 * ownership to the object and returns a typed reference.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

// A runtime over a throwaway content folder with the layers the physics
// tests use, and shorthands to place colliders in it.
class PhysicsTestScene : public ::testing::Test {
protected:
    // The values are positions in the layers.json list written by the constructor; change both
    // together, or masks and layer names will no longer agree.
    enum Layer { kDefault, kPlayer, kObstacle, kMonster, kTrigger };

    PhysicsTestScene() {
        eng::Log::SetEcho(false);
        // Colliders left in the shared world would turn up in this test's queries, so leftovers
        // are reported here and not as a puzzling failure later.
        EXPECT_TRUE(eng::PhysicsWorld::Get().colliders().empty()) << "an earlier runtime left colliders behind";
        content.Write("settings/layers.json", R"(["Default", "Player", "Obstacle", "Monster", "Trigger"])");
        content.Write("settings/physics.json", R"({"ignore": [["Player", "Monster"]]})");
    }
    ~PhysicsTestScene() override { eng::Log::SetEcho(true); }

    // Sets one bit per layer: kObstacle and kMonster give 4 | 8 = 12. Layers must lie between 0
    // and 31 for the shift to be valid.
    static eng::LayerMask Mask(std::initializer_list<int> layers) {
        eng::LayerMask mask;
        for (int layer : layers)
            mask.bits |= 1u << layer;
        return mask;
    }
    static eng::LayerMask Everything() { return {~0u}; }

    eng::GameObject& Place(const char* name, eng::Vec2 position, int layer = kObstacle) {
        eng::GameObject& object = runtime.CreateObject(name);
        object.layer = layer;
        // The object has no parent, so the local position is also its world position.
        object.transform().localPosition = {position.x, position.y, 0};
        return object;
    }
    // Fields are set before the collider is added, as a loaded scene has them.
    eng::BoxCollider& Box(const char* name, eng::Vec2 position, eng::Vec2 size, int layer = kObstacle,
                          bool trigger = false) {
        auto collider = std::make_unique<eng::BoxCollider>();
        collider->size = size;
        collider->isTrigger = trigger;
        return Attach(Place(name, position, layer), std::move(collider));
    }
    eng::CircleCollider& Circle(const char* name, eng::Vec2 position, float radius, int layer = kObstacle,
                                bool trigger = false) {
        auto collider = std::make_unique<eng::CircleCollider>();
        collider->radius = radius;
        collider->isTrigger = trigger;
        return Attach(Place(name, position, layer), std::move(collider));
    }
    eng::PolygonCollider& Polygon(const char* name, eng::Vec2 position, std::vector<eng::Vec2> points,
                                  int layer = kObstacle) {
        auto collider = std::make_unique<eng::PolygonCollider>();
        collider->points = std::move(points);
        return Attach(Place(name, position, layer), std::move(collider));
    }
    // The cast back to T holds because the component added is the very one passed in.
    template <class T>
    T& Attach(eng::GameObject& object, std::unique_ptr<T> collider) {
        return static_cast<T&>(object.AddComponent(std::move(collider)));
    }

    // Must stay declared before the runtime: members are built in this order and destroyed in
    // reverse, so the folder is there when the runtime takes its path and outlasts it.
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, false, 1}};
};
