#include "app/App.h"

#include <memory>
#include <optional>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/WebLoop.h"

int RunGame(int argc, char** argv, GameEnding ending) {
    int exitCode = 0;
    std::optional<Options> parsed = ParseOptions(argc, argv, &exitCode);
    if (!parsed) return exitCode;
    auto session = std::make_unique<GameSession>(std::move(*parsed));
    if (const int status = session->Start(); status != 0) return status;
#if defined(__EMSCRIPTEN__)
    // The browser calls the frames; this returns at once and the page lives on.
    (void)ending;  // the page ends the session
    WebLoop::Run(std::move(session));
    return 0;
#else
    while (session->Frame()) {
    }
    if (ending == GameEnding::FreeAll) return session->Finish();
    const int status = session->FinishForExit();
    session.release();  // freed by the process's end
    return status;
#endif
}
