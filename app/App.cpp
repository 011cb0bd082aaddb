#include "app/App.h"

#include <SDL.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/ContentCheck.h"
#include "app/ContentLocation.h"
#include "app/Options.h"
#include "app/Report.h"
#include "engine/EngineSystems.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Executor.h"
#include "engine/services/Services.h"
#include "engine/services/Vibration.h"
#include "engine/storage/Storage.h"
#include "game/GameTypes.h"
#include "game/bot/Autopilot.h"
#include "game/ui/ConsentUI.h"
#include "game/ui/PressNames.h"

namespace {

std::unique_ptr<eng::RenderBackend> MakeBackend(const Options& options, std::string* error) {
    const eng::Vec2Int size{options.width, options.height};
    if (!options.screenshot.empty()) return eng::OffscreenBackend::Create(size, error);
    if (options.headless) return std::make_unique<eng::NullBackend>(size, eng::NullBackend::Records::Skip);
    eng::WindowOptions window;
    window.title = "Rooms";
    window.size = size;
    window.fullscreen = options.fullscreen;
    std::unique_ptr<eng::WindowBackend> backend = eng::WindowBackend::Create(window, error);
    if (backend && !eng::WindowBackend::ShowsAWindow()) {
        *error = "no display available (SDL's video driver is \"" + eng::WindowBackend::VideoDriver() +
                 "\"); use --headless or --screenshot FILE to run without one";
        return nullptr;
    }
    return backend;
}

// The shipped content: beside the executable, installed, or the build tree's.
std::string GameContentDir() {
    std::string executableDir;
    if (char* base = SDL_GetBasePath()) {
        executableDir = base;
        SDL_free(base);
    }
    return FindContentDir(executableDir, GAME_CONTENT_DIR);
}

// A phone may end the process at any moment once the game is in the
// background: what was saved must be on disk before that.
bool MayEndSoon(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_DIDENTERBACKGROUND ||
           event.type == SDL_APP_TERMINATING || event.type == SDL_QUIT;
}

// Hands the window's events to the input stage; true when the window closes.
bool PollEvents(eng::InputSystem& input, eng::Runtime& runtime) {
    SDL_Event event;
    bool quit = false;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quit = true;
        if (MayEndSoon(event)) runtime.storage().Flush();
        input.HandleEvent(event);
    }
    return quit;
}

// On the desktop a requested resolution becomes the window's logical size;
// the window goes full screen only when the player asked for it (--fullscreen).
void ApplyRequestedResolution(eng::WindowBackend& window, eng::Screen& screen) {
    if (screen.requestedWidth <= 0 || screen.requestedHeight <= 0) return;
    window.SetLogicalSize({screen.requestedWidth, screen.requestedHeight});
    screen.width = window.OutputSize().x;
    screen.height = window.OutputSize().y;
}

}  // namespace

int RunGame(int argc, char** argv) {
    int exitCode = 0;
    std::optional<Options> parsed = ParseOptions(argc, argv, &exitCode);
    if (!parsed) return exitCode;
    const Options& options = *parsed;

    RegisterGameTypes();
    std::string error;
    std::unique_ptr<eng::RenderBackend> backend = MakeBackend(options, &error);
    if (!backend) {
        std::fprintf(stderr, "cannot open the display: %s\n", error.c_str());
        return 1;
    }
    const bool windowed = options.screenshot.empty() && !options.headless;
    auto* window = dynamic_cast<eng::WindowBackend*>(backend.get());

    eng::RuntimeConfig config;
    config.contentRoot = options.contentDir.empty() ? GameContentDir() : options.contentDir;
    config.dataDir = options.dataDir;
    config.fixedStep = !windowed;
    config.seed = options.seedGiven ? options.seed : uint64_t(SDL_GetPerformanceCounter());
    config.screenWidth = backend->OutputSize().x;
    config.screenHeight = backend->OutputSize().y;

    eng::AudioDeviceOptions audioOptions;
    audioOptions.silent = !windowed;
    std::unique_ptr<eng::AudioDevice> audio = eng::AudioDevice::Open(audioOptions);
    eng::AudioDevice::SetCurrent(audio.get());
    eng::Vibration::SetHardwareEnabled(windowed);

    int framesRun = 0;
    int status = 0;
    // The services' slow work runs here; its continuations come back in Pump.
    std::unique_ptr<eng::Executor> executor = eng::Executor::CreateDefault();
    eng::Services::SetExecutor(executor.get());
    struct ForgetExecutor {
        ~ForgetExecutor() { eng::Services::SetExecutor(nullptr); }
    } forgetExecutor;
    {
        eng::Runtime runtime(config);
        eng::EngineSystems systems(runtime);
        eng::InputSystem& input = systems.input;
        eng::RenderSystem renderSystem(*backend);
        runtime.AddSystem(eng::FrameStage::Render, &renderSystem);
        Autopilot autopilot;
        autopilot.SetPassive(options.passive);
        if (options.autopilot) runtime.AddSystem(eng::FrameStage::Input, &autopilot);
        if (!options.inputScript.empty()) {
            eng::InputScriptError scriptError;
            eng::InputScriptRules rules;
            rules.pressNames.assign(std::begin(PressNames::kAll), std::end(PressNames::kAll));
            rules.windowSize = backend->OutputSize();
            std::optional<eng::InputScript> script = eng::InputScript::Load(options.inputScript, &scriptError, rules);
            if (!script) {
                std::fprintf(stderr, "%s\n", scriptError.message.c_str());
                return 2;
            }
            input.SetScript(std::move(*script));
        }

        const std::vector<std::string> problems = CheckStartupContent(runtime.assets());
        for (const std::string& problem : problems)
            std::fprintf(stderr, "%s\n", problem.c_str());
        if (!problems.empty()) return 3;
        const std::vector<std::string> scenes = ReadBuildScenes(runtime.assets(), &error);
        runtime.SetBuildScenes(scenes);
        // Answered on the command line: the consent screen is not shown.
        if (options.consent != "ask" && !ConsentUI::AnsweredIn(runtime.storage().settings()))
            ConsentUI::AnswerIn(runtime.storage().settings(), options.consent == "accept");
        if (!runtime.LoadScene(0)) return 3;  // the loader has said why

        uint64_t last = SDL_GetPerformanceCounter();
        const double frequency = double(SDL_GetPerformanceFrequency());
        eng::FrameStats frameStats;
        while (options.frames == 0 || framesRun < options.frames) {
            if (windowed && PollEvents(input, runtime)) break;
            if (!options.screenshot.empty() && framesRun + 1 == options.frames)
                renderSystem.RequestScreenshot(options.screenshot);
            const uint64_t now = SDL_GetPerformanceCounter();
            runtime.Step(double(now - last) / frequency);
            executor->Pump();
            last = now;
            const double stepMs = 1000.0 * double(SDL_GetPerformanceCounter() - now) / frequency;
            frameStats.Add(stepMs, backend->DrawCallsLastFrame());
            ++framesRun;
            if (window) ApplyRequestedResolution(*window, runtime.screen());
            if (runtime.sceneLoadFailed()) {
                status = 3;
                break;
            }
        }
        if (status == 0 && !options.screenshot.empty() && !renderSystem.screenshotWritten()) status = 1;
        executor->Flush();
        executor->Pump();
        runtime.storage().settings().Save();
        if (!options.report.empty() &&
            !WriteReport(options.report, BuildReport(runtime, framesRun, &frameStats, backend->WantsDraws())) &&
            status == 0)
            status = 1;
    }
    eng::AudioDevice::SetCurrent(nullptr);
    eng::Vibration::Shutdown();
    return status;
}
