/*
 * Builds a runtime over a content folder and a temporary data folder, then lets tests load the
 * scenes and advance frames. Construction only registers types and scene names, so Start must
 * succeed before gamePlay is used.
 */
#pragma once
#include <string>

#include "engine/EngineSystems.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/TempFolder.h"
#include "game/GameTypes.h"
#include "game/world/GamePlay.h"

// The play scene of a content folder, run headless with fixed frames: the
// start-up scene is loaded, then the play scene, as the loading screen would.
class TestGame {
public:
    explicit TestGame(std::string content = std::string(GAME_TEST_FIXTURES) + "/world", uint64_t seed = 1,
                      int width = 1600, int height = 740)
        : runtime_(Config(std::move(content), seed, width, height)), systems_(runtime_) {
        RegisterGameTypes();
        runtime_.SetBuildScenes({"scenes/Startup", "scenes/GamePlay"});
    }

    // Index 0 is the start-up scene from the build list; a failed load stops the chain and returns
    // false.
    bool Start() { return runtime_.LoadScene(0) && runtime_.LoadScene("GamePlay") && GamePlay::instance() != nullptr; }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runtime_.Step(0);
    }
    eng::Runtime& runtime() { return runtime_; }
    eng::EngineSystems& systems() { return systems_; }
    // Dereferences the shared instance unchecked, so it needs a loaded play scene.
    GamePlay& gamePlay() { return *GamePlay::instance(); }
    const std::string& dataDir() const { return data_.Path(); }

private:
    eng::RuntimeConfig Config(std::string content, uint64_t seed, int width, int height) {
        eng::RuntimeConfig config;
        config.contentRoot = std::move(content);
        config.dataDir = data_.Path();
        config.fixedStep = true;
        config.seed = seed;
        config.screenWidth = width;
        config.screenHeight = height;
        return config;
    }

    // Declared first because Config reads its path while runtime_ is being built; it is also
    // destroyed last, after the systems and the runtime.
    TempFolder data_;
    eng::Runtime runtime_;
    eng::EngineSystems systems_;
};
