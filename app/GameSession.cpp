#include "app/GameSession.h"

#include <SDL.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/ContentLocation.h"
#include "app/Report.h"
#include "app/WebLoop.h"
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
#include "engine/services/Vibration.h"
#include "engine/storage/Storage.h"
#include "game/GameTypes.h"
#include "game/bot/Autopilot.h"

namespace {

// The scenes of the build, in build-index order, from content/settings/build.json.
bool ReadBuildScenes(eng::Runtime& runtime, std::vector<std::string>* scenes, std::string* error) {
    try {
        const eng::Json j = runtime.assets().ReadJson("settings/build", ".json");
        const std::string file = runtime.assets().PathOf("settings/build", ".json");
        if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array() || j["scenes"].empty()) {
            *error = file + ": expected {\"scenes\": [\"scenes/...\", ...]}";
            return false;
        }
        for (const auto& s : j["scenes"]) {
            if (!s.is_string() || !eng::AssetLibrary::IsSafeAssetPath(s.get<std::string>())) {
                *error = file + ": scene entries must be paths inside content/";
                return false;
            }
            scenes->push_back(s.get<std::string>());
        }
        return true;
    } catch (const eng::LoadError& e) {
        *error = e.what();
        return false;
    }
}

std::unique_ptr<eng::RenderBackend> MakeBackend(const Options& options, std::string* error) {
    const eng::Vec2Int size{options.width, options.height};
    if (!options.screenshot.empty()) return eng::OffscreenBackend::Create(size, error);
    if (options.headless) return std::make_unique<eng::NullBackend>(size);
    eng::WindowOptions window;
    window.title = "Rooms";
    window.size = size;
    window.fullscreen = options.fullscreen;
    window.windowSize = WebLoop::PageSize();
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

GameSession::GameSession(Options options) : options_(std::move(options)) {}

GameSession::~GameSession() {
    Finish();
}

int GameSession::Start() {
    RegisterGameTypes();
    std::string error;
    backend_ = MakeBackend(options_, &error);
    if (!backend_) {
        std::fprintf(stderr, "cannot open the display: %s\n", error.c_str());
        return 1;
    }
    windowed_ = options_.screenshot.empty() && !options_.headless;
    window_ = dynamic_cast<eng::WindowBackend*>(backend_.get());

    eng::RuntimeConfig config;
    config.contentRoot = options_.contentDir.empty() ? GameContentDir() : options_.contentDir;
    config.dataDir = options_.dataDir;
    config.fixedStep = !windowed_;
    config.seed = options_.seedGiven ? options_.seed : uint64_t(SDL_GetPerformanceCounter());
    config.screenWidth = backend_->OutputSize().x;
    config.screenHeight = backend_->OutputSize().y;

    eng::AudioDeviceOptions audioOptions;
    audioOptions.silent = !windowed_;
    audio_ = eng::AudioDevice::Open(audioOptions);
    eng::AudioDevice::SetCurrent(audio_.get());
    eng::Vibration::SetHardwareEnabled(windowed_);

    runtime_ = std::make_unique<eng::Runtime>(config);
    systems_ = std::make_unique<eng::EngineSystems>(*runtime_);
    renderSystem_ = std::make_unique<eng::RenderSystem>(*backend_);
    runtime_->AddSystem(eng::FrameStage::Render, renderSystem_.get());
    autopilot_ = std::make_unique<Autopilot>();
    if (options_.autopilot) runtime_->AddSystem(eng::FrameStage::Input, autopilot_.get());
    if (!options_.inputScript.empty()) {
        eng::InputScriptError scriptError;
        std::optional<eng::InputScript> script = eng::InputScript::Load(options_.inputScript, &scriptError);
        if (!script) {
            std::fprintf(stderr, "%s\n", scriptError.message.c_str());
            return 2;
        }
        systems_->input.SetScript(std::move(*script));
    }

    std::vector<std::string> scenes;
    if (!ReadBuildScenes(*runtime_, &scenes, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 3;
    }
    runtime_->SetBuildScenes(scenes);
    if (!runtime_->LoadScene(0)) return 3;  // the loader has said why
    last_ = SDL_GetPerformanceCounter();
    return 0;
}

bool GameSession::Frame() {
    if (finished_ || (options_.frames != 0 && framesRun_ >= options_.frames)) return false;
    if (windowed_ && PollEvents(systems_->input, *runtime_)) return false;
    if (!options_.screenshot.empty() && framesRun_ + 1 == options_.frames)
        renderSystem_->RequestScreenshot(options_.screenshot);
    const uint64_t now = SDL_GetPerformanceCounter();
    runtime_->Step(double(now - last_) / double(SDL_GetPerformanceFrequency()));
    last_ = now;
    ++framesRun_;
    if (window_) ApplyRequestedResolution(*window_, runtime_->screen());
    if (runtime_->sceneLoadFailed()) {
        status_ = 3;
        return false;
    }
    return true;
}

std::string GameSession::Report() {
    return runtime_ ? BuildReport(*runtime_, framesRun_) : std::string("{}");
}

int GameSession::Finish() {
    if (finished_) return status_;
    finished_ = true;
    if (runtime_) {
        if (status_ == 0 && !options_.screenshot.empty() && !renderSystem_->screenshotWritten()) status_ = 1;
        if (!options_.report.empty() && !WriteReport(options_.report, Report()) && status_ == 0) status_ = 1;
    }
    autopilot_.reset();
    renderSystem_.reset();
    systems_.reset();
    runtime_.reset();
    eng::AudioDevice::SetCurrent(nullptr);
    audio_.reset();
    eng::Vibration::Shutdown();
    backend_.reset();
    return status_;
}
