#include "app/WebLoop.h"

#if defined(__EMSCRIPTEN__)
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/GameSession.h"
#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"
#include "game/world/GamePlay.h"

namespace {

// Budget of one callback for a fixed-step run, which need not wait for the screen.
constexpr double kFixedStepBudgetMs = 12.0;
// A picture drawn at more than twice its requested size costs fill rate and
// texture memory that no phone screen shows.
constexpr double kMostPictureScale = 2.0;

std::unique_ptr<GameSession>& Current() {
    static std::unique_ptr<GameSession> session;
    return session;
}

// Copies the data folder to IndexedDB; one copy at a time, one more queued
// when saves land while a copy runs (the page's rooms_sync does that).
void PersistSaves() {
    EM_ASM({
        if (Module.roomsSync) Module.roomsSync();
    });
}

double& FirstFrameAt() {
    static double at = 0;
    return at;
}

// Time spent inside the frames, without the browser's gaps between callbacks:
// the figure that compares with the desktop's frame loop.
double& BusyMs() {
    static double ms = 0;
    return ms;
}

void PrintReport(GameSession& session) {
    const nlohmann::json report = nlohmann::json::parse(session.Report(), nullptr, false);
    std::printf("%s\n", report.dump().c_str());
    std::fflush(stdout);
}

void End(GameSession& session) {
    emscripten_cancel_main_loop();
    PrintReport(session);
    const int status = session.Finish();
    PersistSaves();
    EM_ASM(
        {
            if (Module.onGameEnded) Module.onGameEnded($0, $1, $2, $3);
        },
        status, emscripten_get_now() - FirstFrameAt(), session.framesRun(), BusyMs());
    Current().reset();
}

// Set by the page (or a test) to end the game after the frame that runs now.
bool& QuitAsked() {
    static bool asked = false;
    return asked;
}

// Set by the page (`?endOnVictory`): the run ends on the frame the end
// screen shows, so a test's frame counts and times do not depend on when it
// looked.
bool& EndOnVictory() {
    static bool end = false;
    return end;
}

bool Won() {
    const GamePlay* gamePlay = GamePlay::instance();
    return gamePlay && gamePlay->endGameUI && gamePlay->endGameUI->activeInHierarchy();
}

// The first frame of the play scene has run (and, in a window, been drawn):
// the first room takes the player's touch from here. A scene is loaded at
// the end of a frame, after its drawing, so that is the frame after the one
// the play scene came in.
enum class FirstRoom { NotYet, Loaded, Shown };

FirstRoom& FirstRoomState() {
    static FirstRoom state = FirstRoom::NotYet;
    return state;
}

void NoteFirstRoom() {
    FirstRoom& state = FirstRoomState();
    if (state == FirstRoom::Loaded) {
        state = FirstRoom::Shown;
        EM_ASM({
            if (Module.onFirstRoom) Module.onFirstRoom();
        });
    } else if (state == FirstRoom::NotYet && GamePlay::instance()) {
        state = FirstRoom::Loaded;
    }
}

void Tick() {
    GameSession* session = Current().get();
    if (!session) return;
    if (QuitAsked()) {
        End(*session);
        return;
    }
    const bool fixedStep = session->options().headless || !session->options().screenshot.empty();
    const double start = emscripten_get_now();
    bool more = true;
    do {
        more = session->Frame();
        if (session->framesRun() == 1) {
            FirstFrameAt() = emscripten_get_now();
            EM_ASM({
                if (Module.onFirstFrame) Module.onFirstFrame();
            });
        }
        NoteFirstRoom();
        if (EndOnVictory() && Won()) more = false;
    } while (more && fixedStep && !QuitAsked() && emscripten_get_now() - start < kFixedStepBudgetMs);
    BusyMs() += emscripten_get_now() - start;
    if (!more) End(*session);
}

}  // namespace

// The page's (and a test's) way to read the state of a game that runs on.
extern "C" EMSCRIPTEN_KEEPALIVE void rooms_report() {
    if (GameSession* session = Current().get()) PrintReport(*session);
}

// Ends the game as its last frame would: the report, the saves, onGameEnded.
extern "C" EMSCRIPTEN_KEEPALIVE void rooms_quit() {
    QuitAsked() = true;
}

void WebLoop::Run(std::unique_ptr<GameSession> session) {
    if (eng::Runtime* runtime = session->runtime())
        runtime->storage().writer().SetOnCommitted([](const std::string&) { PersistSaves(); });
    const bool fixedStep = session->options().headless || !session->options().screenshot.empty();
    if (eng::Runtime* runtime = session->runtime(); runtime && !fixedStep)
        std::printf("rooms: the picture is drawn at %dx%d pixels\n", runtime->screen().width, runtime->screen().height);
    EndOnVictory() = EM_ASM_INT({ return Module.roomsEndOnVictory ? 1 : 0; }) != 0;
    EM_ASM({ Module.roomsStarted = true; });
    Current() = std::move(session);
    // Without a screen to wait for, timers run the frames as fast as they go.
    emscripten_set_main_loop(Tick, 0, 0);
    if (fixedStep) emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, 0);
}

eng::Vec2Int WebLoop::PageSize() {
    return {EM_ASM_INT({ return window.innerWidth; }), EM_ASM_INT({ return window.innerHeight; })};
}

eng::Vec2Int WebLoop::PictureSize(eng::Vec2Int requested) {
    if (requested.x <= 0 || requested.y <= 0) return requested;
    const eng::Vec2Int page = PageSize();
    const double ratio = emscripten_get_device_pixel_ratio();
    // Measured as if held in landscape, so turning the phone keeps the picture sharp.
    const double longSide = std::max(page.x, page.y) * ratio;
    const double shortSide = std::min(page.x, page.y) * ratio;
    const double fit = std::min(longSide / requested.x, shortSide / requested.y);
    const double scale = std::clamp(fit, 1.0, kMostPictureScale);
    return {int(std::lround(requested.x * scale)), int(std::lround(requested.y * scale))};
}

#else

void WebLoop::Run(std::unique_ptr<GameSession>) {}

eng::Vec2Int WebLoop::PageSize() {
    return {0, 0};
}

eng::Vec2Int WebLoop::PictureSize(eng::Vec2Int requested) {
    return requested;
}

#endif
