/*
 * Times a full frame of a lit or unlit room, drawn offscreen at 1600 by 740. One function builds
 * the scene from a camera, a background sprite, eight lamps and a window prefab, and its flag
 * decides only whether the darkness object is added. After a warm-up it steps the runtime and
 * reports draw calls and heap allocations per frame beside the time.
 */
#include <benchmark/benchmark.h>

#include "engine/EngineSystems.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/AmbientLight.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "support/AllocationCounter.h"

namespace {

// A room drawn by the software renderer: its background, eight lamps' lights
// and rain on a window; with the darkness on (lit) or off.
void LightFrame(benchmark::State& state, bool lit) {
    eng::Log::SetEcho(false);
    // The types must be known before the window prefab is instantiated further down.
    RegisterGameTypes();
    std::string error;
    auto backend = eng::OffscreenBackend::Create({1600, 740}, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::RuntimeConfig config;
    config.contentRoot = GAME_CONTENT_DIR;
    config.fixedStep = true;
    eng::Runtime runtime(config);
    eng::EngineSystems systems(runtime);
    eng::RenderSystem render(*backend);
    runtime.AddSystem(eng::FrameStage::Render, &render);

    eng::GameObject& camera = runtime.CreateObject("Camera");
    camera.AddComponent<eng::Camera>().orthographicSize = 4.44f;
    camera.transform().localPosition = {0, -0.96f, -10};
    eng::GameObject& room = runtime.CreateObject("Room");
    eng::ReadContext ctx("bench", runtime.assets());
    auto& background = room.AddComponent<eng::SpriteRenderer>();
    // The sprite is filled through the same field reader that parses JSON content, so a path
    // string is enough and the asset library resolves it.
    eng::FieldIO<eng::Sprite>::Read(eng::Json("sprites/rooms/hall_a"), background.sprite, ctx);
    room.transform().localPosition = {0, -0.6f, 0};
    if (lit) runtime.CreateObject("Darkness").AddComponent<eng::AmbientLight>();
    // Lamps stand 2.2 apart, from x -8 to 7.4, with a radius of 4.5, so neighbouring lights
    // overlap heavily. They are created in the unlit case too, which keeps the two scenes alike
    // but for the darkness.
    for (int i = 0; i < 8; ++i) {
        eng::GameObject& lamp = runtime.CreateObject("Lamp");
        lamp.transform().localPosition = {-8 + 2.2f * float(i), 0.6f, 0};
        auto& light = lamp.AddComponent<eng::Light2D>();
        light.color = {1, 0.7f, 0.4f, 1};
        light.radius = 4.5f;
    }
    runtime.Instantiate(runtime.assets().Prefab("prefabs/furniture/window"));

    // Untimed frames let the rain build up and first-use loading finish before the allocation
    // count is read.
    for (int i = 0; i < 120; ++i)
        runtime.Step(0);
    const uint64_t before = AllocationCount();
    int64_t frames = 0, drawCalls = 0;
    for (auto _ : state) {
        runtime.Step(0);
        // The backend reports only its last frame, so the figure is read after each step and
        // summed.
        drawCalls += backend->DrawCallsLastFrame();
        ++frames;
    }
    state.counters["drawCalls/frame"] = double(drawCalls) / double(frames);
    state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames);
}

}  // namespace

// /1 with the darkness and its lights, /0 the same room unlit.
static void BM_LitRoomFrame(benchmark::State& state) {
    LightFrame(state, state.range(0) != 0);
}
BENCHMARK(BM_LitRoomFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
