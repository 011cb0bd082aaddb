/*
 * Sets up the real play scene on a backend that draws nothing, for benchmarks to step at 1/60
 * second a frame. Construction does all the loading; callers check ok() before using the scene.
 */
#pragma once
#include <string>

#include "engine/EngineSystems.h"
#include "engine/core/Log.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/TempFolder.h"
#include "game/GameTypes.h"

// The shipped content, fixed steps, one seed: every benchmark's runtime.
inline eng::RuntimeConfig BenchRuntimeConfig(const std::string& dataDir) {
    eng::RuntimeConfig config;
    config.contentRoot = GAME_CONTENT_DIR;
    config.dataDir = dataDir;
    config.fixedStep = true;
    config.seed = 7;
    return config;
}

// The shipped play scene, headless, as the game runs it.
class BenchGame {
public:
    // Members are built in declaration order: data_ must come before runtime_, which takes its
    // path, and so the folder also outlives the runtime.
    BenchGame()
        : runtime_(BenchRuntimeConfig(data_.Path())),
          systems_(runtime_),
          backend_({1600, 740}, eng::NullBackend::Records::Skip),
          renderSystem_(backend_) {
        eng::Log::SetEcho(false);
        RegisterGameTypes();
        runtime_.AddSystem(eng::FrameStage::Render, &renderSystem_);
        runtime_.SetBuildScenes({"scenes/Startup", "scenes/GamePlay"});
        // Index 0 refers to the build list set just above, so that call must come first. If the
        // startup scene fails, the play scene is not tried.
        ok_ = runtime_.LoadScene(0) && runtime_.LoadScene("GamePlay");
    }
    bool ok() const { return ok_; }
    void Step() { runtime_.Step(1.0 / 60); }
    eng::Runtime& runtime() { return runtime_; }

private:
    TempFolder data_;
    eng::Runtime runtime_;
    eng::EngineSystems systems_;
    eng::NullBackend backend_;
    eng::RenderSystem renderSystem_;
    bool ok_ = false;
};
