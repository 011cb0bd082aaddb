/*
 * Measures how the process's resident memory moves while the character passes through a long chain
 * of rooms. OffscreenGame puts together a runtime, the engine's systems and a render system on an
 * offscreen backend, then loads the play scene. The benchmark extends the room chain to the wanted
 * length, walks it, and takes one memory sample per room after that room's frames. The result lies
 * in comparing the first, highest and last samples rather than in the time taken.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/EngineSystems.h"
#include "engine/core/Log.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/TempFolder.h"
#include "game/GameTypes.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/BenchGame.h"
#include "support/RoomTemplates.h"

namespace {

// The first two fields of statm are the total and resident sizes in pages, hence the
// multiplication: 51200 pages of 4096 bytes give 200. Where the file cannot be opened or read the
// result is 0, so a figure of 0 means no measurement.
double ResidentMegabytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    long pages = 0, resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    if (read != 2) return 0;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The play scene drawn offscreen at the phone's picture size, as a run draws it.
class OffscreenGame {
public:
    OffscreenGame() : runtime_(BenchRuntimeConfig(data_.Path())), systems_(runtime_) {
        eng::Log::SetEcho(false);
        RegisterGameTypes();
        // On failure the constructor stops here with the backend's message in `error_`, `ok_`
        // still false and no render system, so ok() has to be checked before render() is used.
        backend_ = eng::OffscreenBackend::Create({1600, 740}, &error_);
        if (!backend_) return;
        render_ = std::make_unique<eng::RenderSystem>(*backend_);
        runtime_.AddSystem(eng::FrameStage::Render, render_.get());
        runtime_.SetBuildScenes({"scenes/Startup", "scenes/GamePlay"});
        // Index 0 is the first entry of the build list, the startup scene; the play scene is
        // loaded by name only if that succeeded.
        ok_ = runtime_.LoadScene(0) && runtime_.LoadScene("GamePlay");
        if (!ok_) error_ = "the play scene did not load";
    }
    // Runs before any member is destroyed, so the runtime lets go of the render system while both
    // still exist.
    ~OffscreenGame() {
        if (render_) runtime_.RemoveSystem(render_.get());
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    void Step() { runtime_.Step(1.0 / 60); }
    eng::Runtime& runtime() { return runtime_; }
    eng::RenderSystem& render() { return *render_; }

private:
    // The order of these members matters. The folder must exist before the runtime's configuration
    // takes its path, and destruction goes in reverse, so the render system goes before its
    // backend and the folder goes last.
    TempFolder data_;
    eng::Runtime runtime_;
    eng::EngineSystems systems_;
    std::string error_;
    std::unique_ptr<eng::OffscreenBackend> backend_;
    std::unique_ptr<eng::RenderSystem> render_;
    bool ok_ = false;
};

}  // namespace

// Resident memory over a run of 100 rooms drawn offscreen: the chain is
// copied from the content's room groups, and the character goes through it
// room by room, the game switching rooms on ahead and off behind. Memory
// should level off once the art of a few rooms is made, whatever the
// number of rooms passed. MEMORY_RUN_SAMPLES=1 prints each room's figure;
// MEMORY_RUN_ROOMS and MEMORY_RUN_FRAMES (per room) change the run's length.
static void BM_HundredRoomRun(benchmark::State& state) {
    OffscreenGame game;
    if (!game.ok()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    GamePlay& gamePlay = *GamePlay::instance();
    const std::vector<const eng::GameObject*> templates = RoomTemplates(gamePlay);
    if (templates.empty()) {
        state.SkipWithError("no room templates in content");
        return;
    }
    const char* roomsAsked = std::getenv("MEMORY_RUN_ROOMS");
    const char* framesAsked = std::getenv("MEMORY_RUN_FRAMES");
    // An override that is zero, negative or not a number becomes 1, so at least one room and one
    // frame are run. Without overrides, 100 rooms of 30 frames make 3000 steps, or 50 seconds of
    // game time.
    const auto rooms = size_t(roomsAsked ? std::max(1, std::atoi(roomsAsked)) : int(state.range(0)));
    const int framesPerRoom = framesAsked ? std::max(1, std::atoi(framesAsked)) : int(state.range(1));
    const bool print = std::getenv("MEMORY_RUN_SAMPLES") != nullptr;
    double first = 0, peak = 0, last = 0;
    for (auto _ : state) {
        // Starts after the rooms the scene already has, so only the missing ones are added. The
        // templates repeat in turn: with 4 of them, room 9 is a copy of template 1.
        for (size_t i = gamePlay.instantiatedRooms.size(); i < rooms; ++i) {
            eng::GameObject& copy =
                game.runtime().Instantiate(*templates[i % templates.size()], &gamePlay.gameObject());
            Room* room = copy.GetComponent<Room>();
            // The id equals the room's index in the chain. Each copy is disabled before it joins
            // the list, so the added rooms do not all start switched on.
            room->SetData(int32_t(i), 0);
            room->Disable();
            gamePlay.instantiatedRooms.emplace_back(room);
        }
        gamePlay.LetsGo();
        for (size_t room = 0; room < rooms; ++room) {
            // The character starts in room 0, so a chain of 100 rooms takes 99 moves.
            if (room > 0) gamePlay.GoToNextRoom();
            for (int f = 0; f < framesPerRoom; ++f)
                game.Step();
            last = ResidentMegabytes();
            // The baseline already includes the loaded scene and all the copied rooms, so later
            // growth comes from running and drawing them, not from building the chain.
            if (room == 0) first = last;
            peak = std::max(peak, last);
            if (print) {
                const eng::TextureCache& textures = game.render().textures();
                const eng::TextureAtlas* atlas = textures.atlas();
                std::fprintf(stderr,
                             "room %3zu  resident %6.1f MB  textures %5.1f MiB (%zu, spare %4.1f)  atlas pages %d\n",
                             room + 1, last, double(textures.BytesUsed()) / (1 << 20), textures.Count(),
                             double(textures.SpareBytes()) / (1 << 20), atlas ? atlas->PageCount() : 0);
            }
        }
    }
    state.counters["firstRoomMB"] = first;
    state.counters["peakMB"] = peak;
    state.counters["lastRoomMB"] = last;
}
// One iteration only, because the game is created outside the loop: a second pass would start from
// the end of the chain with memory already grown, and would overwrite the first room's figure.
BENCHMARK(BM_HundredRoomRun)->Args({100, 30})->Iterations(1)->Unit(benchmark::kSecond);
