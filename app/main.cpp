#include <cstdio>
#include <cstdlib>

#include "app/App.h"

// Sanitizer builds free everything, so their leak check still sees the whole
// game; the browser's page lives on after main.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(GAME_LEAK_CHECKED) || defined(__EMSCRIPTEN__)
constexpr GameEnding kEnding = GameEnding::FreeAll;
#else
constexpr GameEnding kEnding = GameEnding::LeaveProcess;
#endif

int main(int argc, char** argv) {
    const int status = RunGame(argc, argv, kEnding);
    if (kEnding == GameEnding::FreeAll) return status;
    // Freeing the art and content one by one takes longer than the rest of
    // the process's end; the saves are already on disk.
    std::fflush(nullptr);
    std::_Exit(status);
}
