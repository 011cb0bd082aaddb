/*
 * Builds a small scene of particle emitters on its own runtime and times whole frames of it,
 * simulation and offscreen drawing together. The updater runs in the Animation stage and the
 * render system in the Render stage, so a single runtime step drives both. The benchmark checks
 * that the backend came up, warms the scene, then reports time, heap allocations per frame and the
 * number of live particles.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemUpdater.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "support/AllocationCounter.h"

namespace {

// A room's worth of effects on a bare runtime, drawn offscreen: a fire, rain
// on a window and the lamp's dust, with a breakage (dust and shards) set off
// again every second and a half.
class ParticleRoom {
public:
    // The particle and camera types are registered before the runtime is made and the emitters are
    // read. Without a backend the constructor returns early: the runtime exists, but there is no
    // render system, camera or effect, so callers must check ok() before stepping.
    ParticleRoom() {
        eng::RegisterParticleTypes();
        eng::RegisterComponent<eng::Camera>("Camera");
        eng::RuntimeConfig config;
        config.contentRoot = GAME_CONTENT_DIR;
        config.fixedStep = true;
        runtime_ = std::make_unique<eng::Runtime>(config);
        std::string error;
        backend_ = eng::OffscreenBackend::Create({1600, 740}, &error);
        if (!backend_) return;
        render_ = std::make_unique<eng::RenderSystem>(*backend_);
        runtime_->AddSystem(eng::FrameStage::Animation, &updater_);
        runtime_->AddSystem(eng::FrameStage::Render, render_.get());
        runtime_->CreateObject("Camera").AddComponent<eng::Camera>();
        Add("particles/fire", {-4, -3});
        Add("particles/rain_on_window", {3, 1});
        Add("particles/dust_haze", {0, 0});
        breakage_.push_back(Add("particles/dust_burst", {-1, -3}));
        breakage_.push_back(Add("particles/shards_burst", {-1, -3}));
    }
    // The runtime holds plain pointers to both systems, and members are destroyed in reverse
    // order, so the systems go before the runtime does. They are taken out here first to leave it
    // no dangling pointers.
    ~ParticleRoom() {
        if (!runtime_) return;
        runtime_->RemoveSystem(&updater_);
        if (render_) runtime_->RemoveSystem(render_.get());
    }
    bool ok() const { return backend_ != nullptr; }

    void Step() {
        // The counter is raised before the test, so the bursts replay on frames 90, 180, 270 and
        // so on, not on the first.
        if (++frame_ % 90 == 0) {
            for (eng::ParticleSystem* system : breakage_)
                system->Play();
        }
        runtime_->Step(0);
    }
    int Alive() const {
        int alive = 0;
        for (eng::ParticleSystem* system : eng::ParticleSystem::Live())
            alive += system->aliveCount();
        return alive;
    }

private:
    // The game object owns the system. The returned pointer is only borrowed and stays good while
    // the runtime keeps the object, which is what breakage_ relies on.
    eng::ParticleSystem* Add(const std::string& emitter, eng::Vec2 at) {
        eng::GameObject& object = runtime_->CreateObject(emitter);
        object.transform().SetPosition({at.x, at.y, 0});
        auto system = std::make_unique<eng::ParticleSystem>();
        system->emitter.Set(runtime_->assets().Data<eng::ParticleEmitter>(emitter), emitter);
        return &static_cast<eng::ParticleSystem&>(object.AddComponent(std::move(system)));
    }

    std::unique_ptr<eng::Runtime> runtime_;
    std::unique_ptr<eng::OffscreenBackend> backend_;
    std::unique_ptr<eng::RenderSystem> render_;
    eng::ParticleSystemUpdater updater_;
    std::vector<eng::ParticleSystem*> breakage_;
    int frame_ = 0;
};

}  // namespace

// Simulation and drawing of the room's effects, one frame per iteration.
static void BM_ParticleRoomFrame(benchmark::State& state) {
    eng::Log::SetEcho(false);
    ParticleRoom room;
    if (!room.ok()) {
        state.SkipWithError("no offscreen backend");
        return;
    }
    // The 300 frames take in the replays at 90, 180 and 270. The next one falls on frame 360, the
    // 60th measured.
    for (int i = 0; i < 300; ++i)
        room.Step();  // warm: pools, textures, every burst met once
    const uint64_t before = AllocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        room.Step();
        ++frames;
    }
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames);
    // A snapshot after the last frame, not an average, so it depends on how far the last burst had
    // faded.
    state.counters["particles"] = room.Alive();
}
BENCHMARK(BM_ParticleRoomFrame)->Unit(benchmark::kMicrosecond);
