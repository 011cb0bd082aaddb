#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/Options.h"

namespace eng {
class AudioDevice;
class EngineSystems;
class Executor;
class FrameStats;
class JsonReadAhead;
class RenderBackend;
class RenderSystem;
class Runtime;
class WindowBackend;
}  // namespace eng
class Autopilot;

// One start of the game, frame by frame, so the desktop can loop over it
// and the browser can call it from its frame callback.
class GameSession {
public:
    explicit GameSession(Options options);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Opens the platform and loads the first scene: 0, or the exit status.
    int Start();
    // One frame; false once the game is over (frames done, window closed, failed).
    bool Frame();
    // Writes the report, closes everything; the exit status. Safe to call twice.
    int Finish();
    // Finish for a process that ends right after: the report is written, the
    // scenes and the content go (the scenes' last words may save) and every
    // save is on disk, but the art, fonts and devices stay until the session
    // is destroyed, which such a process need not do.
    int FinishForExit();

    // The report of the state now, as JSON.
    std::string Report();
    const Options& options() const { return options_; }
    eng::Runtime* runtime() { return runtime_.get(); }
    int framesRun() const { return framesRun_; }

private:
    // While the loading screen shows, the next scene's documents are read on a thread.
    void ReadNextSceneAhead();
    void EndReadAhead();
    // The report, the settings and the services' last work, before anything closes.
    void Settle();
    // The scenes end (their last words may save) and every save reaches the disk.
    void EndScenes();
    // The scenes, then everything else in turn; safe on what is already gone.
    void Release();

    Options options_;
    std::unique_ptr<eng::RenderBackend> backend_;
    eng::WindowBackend* window_ = nullptr;
    std::unique_ptr<eng::AudioDevice> audio_;
    std::unique_ptr<eng::Executor> executor_;
    std::unique_ptr<eng::Runtime> runtime_;
    std::unique_ptr<eng::EngineSystems> systems_;
    std::unique_ptr<eng::RenderSystem> renderSystem_;
    std::unique_ptr<Autopilot> autopilot_;
    std::unique_ptr<eng::FrameStats> frameStats_;
    std::unique_ptr<eng::JsonReadAhead> readAhead_;
    std::string nextScene_;  // read ahead after the first frame
    bool readAheadUsed_ = false;
    bool windowed_ = false;
    bool finished_ = false;
    int framesRun_ = 0;
    int status_ = 0;
    uint64_t last_ = 0;
};
