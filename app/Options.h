#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Enums.h"

// What the command line asked for.
struct Options {
    bool headless = false;
    int frames = 0;  // 0: run until the window is closed
    std::string screenshot;
    std::string dataDir;
    uint64_t seed = 0;
    bool seedGiven = false;
    int width = 1600;
    int height = 740;
    bool fullscreen = false;
    bool autopilot = false;
    // Monster kinds the autopilot lets come; `None` stands for every kind.
    std::vector<EMonster> passive;
    std::string inputScript;
    std::string report;
    std::string contentDir;
    // The answer to the consent screen: "accept", "decline" or "ask" (show
    // it). Default: ask in a window, decline headless and offscreen.
    std::string consent;
};

// Parses the flags. On a bad flag returns nullopt with the message and the
// exit status (0 for --help, 2 otherwise) in `exitCode`.
std::optional<Options> ParseOptions(int argc, char** argv, int* exitCode);
