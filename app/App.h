#pragma once

// How the game's objects go at the end.
enum class GameEnding {
    FreeAll,       // everything freed in turn: for tests and leak checks
    LeaveProcess,  // saves flushed and scenes ended, the rest left to the process's end
};

// Runs the game with the command line's flags; returns the exit status:
// 0 done, 1 the platform failed (no display, no PNG), 2 bad flags or input
// script, 3 content that failed to load. With LeaveProcess the caller must
// end the process with that status at once.
int RunGame(int argc, char** argv, GameEnding ending = GameEnding::FreeAll);
