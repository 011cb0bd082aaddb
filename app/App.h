#pragma once

// Runs the game with the command line's flags; returns the exit status:
// 0 done, 1 the platform failed (no display, no PNG), 2 bad flags or input
// script, 3 content that failed to load.
int RunGame(int argc, char** argv);
