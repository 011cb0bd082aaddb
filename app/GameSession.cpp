#include "app/GameSession.h"

#include <SDL.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/ContentCheck.h"
#include "app/ContentLocation.h"
#include "app/Report.h"
#include "app/WebLoop.h"
#include "engine/EngineSystems.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/JsonReadAhead.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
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
    window.size = WebLoop::PictureSize(size);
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

    // The services' slow work runs here; its continuations come back in Pump.
    executor_ = eng::Executor::CreateDefault();
    eng::Services::SetExecutor(executor_.get());
    runtime_ = std::make_unique<eng::Runtime>(config);
    systems_ = std::make_unique<eng::EngineSystems>(*runtime_);
    renderSystem_ = std::make_unique<eng::RenderSystem>(*backend_);
    runtime_->AddSystem(eng::FrameStage::Render, renderSystem_.get());
    // The loading screen's art is made on the workers while the rest starts.
    renderSystem_->MakeLoadingArt(*runtime_);
    // After that art is on its way: opening a sound card can take longer than the rest of the start.
    eng::AudioDeviceOptions audioOptions;
    audioOptions.silent = !windowed_;
    audio_ = eng::AudioDevice::Open(audioOptions);
    eng::AudioDevice::SetCurrent(audio_.get());
    eng::Vibration::SetHardwareEnabled(windowed_);
    autopilot_ = std::make_unique<Autopilot>();
    autopilot_->SetPassive(options_.passive);
    if (options_.autopilot) runtime_->AddSystem(eng::FrameStage::Input, autopilot_.get());
    if (!options_.inputScript.empty()) {
        eng::InputScriptError scriptError;
        eng::InputScriptRules rules;
        rules.pressNames.assign(std::begin(PressNames::kAll), std::end(PressNames::kAll));
        rules.windowSize = backend_->OutputSize();
        std::optional<eng::InputScript> script = eng::InputScript::Load(options_.inputScript, &scriptError, rules);
        if (!script) {
            std::fprintf(stderr, "%s\n", scriptError.message.c_str());
            return 2;
        }
        systems_->input.SetScript(std::move(*script));
    }

    std::vector<std::string> scenes;
    const std::vector<std::string> problems = CheckStartupContent(runtime_->assets(), &scenes);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) return 3;
    if (scenes.size() > 1) nextScene_ = scenes[1];  // the start-up scene loads the next one
    runtime_->SetBuildScenes(scenes);
    // Answered on the command line: the consent screen is not shown.
    if (options_.consent != "ask" && !ConsentUI::AnsweredIn(runtime_->storage().settings()))
        ConsentUI::AnswerIn(runtime_->storage().settings(), options_.consent == "accept");
    if (!runtime_->LoadScene(0)) return 3;  // the loader has said why
    // The start-up scene asks for its resolution while loading: take it before
    // the first frame, so the loading screen is rasterised once, at its final size.
    if (window_) ApplyRequestedResolution(*window_, runtime_->screen());
    renderSystem_->FinishLoadingArt();
    frameStats_ = std::make_unique<eng::FrameStats>();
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
    // Fixed frames are replayed exactly: the services' work is done by the frame's end.
    if (!windowed_) executor_->Flush();
    executor_->Pump();
    last_ = now;
    const double stepMs = 1000.0 * double(SDL_GetPerformanceCounter() - now) / double(SDL_GetPerformanceFrequency());
    frameStats_->Add(stepMs, backend_->DrawCallsLastFrame());
    ++framesRun_;
    if (framesRun_ == 1) ReadNextSceneAhead();
    EndReadAhead();
    if (window_) ApplyRequestedResolution(*window_, runtime_->screen());
    if (runtime_->sceneLoadFailed()) {
        status_ = 3;
        return false;
    }
    return true;
}

// After the first frame, so it does not take a core from that frame's art.
void GameSession::ReadNextSceneAhead() {
    if (nextScene_.empty()) return;
    readAhead_ = std::make_unique<eng::JsonReadAhead>(runtime_->assets(), nextScene_);
    runtime_->assets().SetReadAhead(readAhead_.get());
}

// Once the scene is loaded nothing more is taken; the thread goes when it is
// done, so the frame never waits for it.
void GameSession::EndReadAhead() {
    if (!readAhead_) return;
    const eng::Scene* scene = runtime_->activeScene();
    if (!readAheadUsed_ && scene && scene->buildIndex() > 0) {
        readAheadUsed_ = true;
        runtime_->assets().SetReadAhead(nullptr);
        readAhead_->Stop();
    }
    if (readAheadUsed_ && readAhead_->finished()) readAhead_.reset();
}

std::string GameSession::Report() {
    return runtime_ ? BuildReport(*runtime_, framesRun_, frameStats_.get(), backend_->WantsDraws()) : std::string("{}");
}

void GameSession::Settle() {
    if (!runtime_) return;
    if (status_ == 0 && !options_.screenshot.empty() && !renderSystem_->screenshotWritten()) status_ = 1;
    executor_->Flush();
    executor_->Pump();
    runtime_->storage().settings().Save();
    if (!options_.report.empty() && !WriteReport(options_.report, Report()) && status_ == 0) status_ = 1;
}

int GameSession::FinishForExit() {
    if (!finished_) {
        finished_ = true;
        Settle();
        EndScenes();
    }
    return status_;
}

int GameSession::Finish() {
    if (!finished_) {
        finished_ = true;
        Settle();
    }
    Release();
    return status_;
}

void GameSession::EndScenes() {
    if (readAhead_ && runtime_) runtime_->assets().SetReadAhead(nullptr);
    readAhead_.reset();
    autopilot_.reset();
    systems_.reset();
    // The storage flushes its writer as it goes.
    runtime_.reset();
    // What the scenes' ends posted (analytics lines) is written too.
    if (executor_) executor_->Flush();
}

void GameSession::Release() {
    EndScenes();
    renderSystem_.reset();
    if (executor_) eng::Services::SetExecutor(nullptr);
    executor_.reset();
    eng::AudioDevice::SetCurrent(nullptr);
    audio_.reset();
    eng::Vibration::Shutdown();
    backend_.reset();
}
