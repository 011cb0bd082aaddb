/*
 * Turns the command line into Options, or into an exit code and no options. CLI11 fills flags and
 * paths directly, while the size, frame count, seed and monster kinds arrive as text and go
 * through the stricter parsers here. Defaults that depend on other flags are settled last, once
 * everything has been read. A refused value prints one line to stderr and sets exit code 2.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <limits>

#include "engine/scene/EnumInfo.h"

namespace {

bool ParseSize(const std::string& text, int* width, int* height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        size_t usedW = 0, usedH = 0;
        const int w = std::stoi(text.substr(0, x), &usedW);
        const int h = std::stoi(text.substr(x + 1), &usedH);
        // stoi stops quietly at the first character it cannot use, so the counts must cover both
        // parts whole. "1600x740" has 4 and 3 characters used and passes; "1600x740px" uses 3 of 5
        // and is refused.
        if (usedW != x || usedH != text.size() - x - 1 || w < 64 || h < 64 || w > 8192 || h > 8192) return false;
        *width = w;
        *height = h;
        return true;
    } catch (...) {
        return false;
    }
}

// Digits only, within `max`: "-1", "1.5", "1e3" and "+2" are refused, and
// nothing wraps around.
bool ParseWhole(const std::string& text, uint64_t max, uint64_t* out) {
    // The largest uint64_t, 18446744073709551615, has 20 digits.
    if (text.empty() || text.size() > 20) return false;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = uint64_t(c - '0');
        // Tested before multiplying, so value * 10 + digit never passes max. With max 2147483647
        // and value 214748364, a 7 is allowed (2147483640 / 10 = 214748364) but an 8 is not
        // (2147483639 / 10 = 214748363). max must be at least 9, or the subtraction would wrap.
        if (value > (max - digit) / 10) return false;
        value = value * 10 + digit;
    }
    *out = value;
    return true;
}

// Always returns false, so a caller can report and fail in one return statement.
bool Refuse(int* exitCode, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    *exitCode = 2;
    return false;
}

bool ReadNumbers(const CLI::App& app, const std::string& frames, const std::string& seed, Options& options,
                 int* exitCode) {
    uint64_t value = 0;
    // Asks whether the flag was given, not whether its text is empty: an empty value is refused
    // instead of passing for the default.
    if (app.count("--frames") > 0) {
        if (!ParseWhole(frames, uint64_t(std::numeric_limits<int>::max()), &value))
            return Refuse(exitCode, "--frames: expected a whole number of frames from 0 to " +
                                        std::to_string(std::numeric_limits<int>::max()) + ", not \"" + frames + "\"");
        // The cast cannot overflow, as the limit above was the largest int.
        options.frames = int(value);
    }
    if (app.count("--seed") > 0) {
        if (!ParseWhole(seed, std::numeric_limits<uint64_t>::max(), &value))
            return Refuse(exitCode, "--seed: expected a whole number from 0 to " +
                                        std::to_string(std::numeric_limits<uint64_t>::max()) + ", not \"" + seed +
                                        "\"");
        options.seed = value;
    }
    return true;
}

// A kind by its short name (rush, figure, seek...), its full name, or "all".
bool ParsePassive(const std::string& text, std::vector<EMonster>* out) {
    // None stands for every kind in the resulting list.
    static const struct {
        const char* name;
        EMonster kind;
    } shortNames[] = {
        {"all", EMonster::None},
        {"rush", EMonster::RoomMonster_Rush},
        {"figure", EMonster::RoomMonster_Figure},
        {"seek", EMonster::RoomMonster_Seek},
        {"screech", EMonster::RoomMonster_Creech},
        {"halt", EMonster::RoomMonster_Halt},
        {"eyes", EMonster::RoomMonster_Eyes},
        {"ambush", EMonster::RoomMonster_Ambush},
        {"yogi", EMonster::RoomMonster_Yogi},
        {"spider", EMonster::Spider},
        {"bendy", EMonster::Bendy},
        {"toilet", EMonster::ToiletMon},
        {"blackhand", EMonster::BlackHand},
    };
    size_t start = 0;
    // The bound includes the end: after "rush," start equals the length, and the empty name behind
    // the comma is looked up like any other.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string name = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        bool found = false;
        for (const auto& entry : shortNames) {
            if (name == entry.name) out->push_back(entry.kind), found = true;
        }
        EMonster kind{};
        // The full name of None is refused, since in this list it would mean all; only the word
        // "all" may add it.
        if (!found && eng::EnumFromName(name, kind) && kind != EMonster::None) out->push_back(kind), found = true;
        if (!found) return false;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, int* exitCode) {
    Options options;
    CLI::App app{"A side-view survival-horror game: walk the chain of rooms to the door marked Exit."};
    std::string size, frames, seed;
    app.add_flag("--headless", options.headless, "No window and no sound; fixed 1/60 s frames");
    app.add_option("--frames", frames, "Run this many frames, then quit (0: until the window closes)");
    app.add_option("--screenshot", options.screenshot, "Render offscreen and write the last frame as a PNG");
    app.add_option("--data-dir", options.dataDir, "Folder for the profile and settings");
    app.add_option("--seed", seed, "Seed of the run's random numbers (a whole number)");
    app.add_option("--size", size, "Window size as WxH (default 1600x740)");
    app.add_flag("--fullscreen", options.fullscreen, "Full screen");
    app.add_flag("--autopilot", options.autopilot, "Let the bot play the run through the joystick and buttons");
    std::string passive;
    app.add_option("--passive", passive,
                   "With --autopilot: never hide from this monster kind (rush, figure, seek, ... or all)");
    app.add_option("--input-script", options.inputScript, "Replay the input steps of this file");
    app.add_option("--report", options.report, "Write a JSON report of the run's state at exit");
    app.add_option("--content", options.contentDir, "The content folder (default: the game's own)");
    app.add_option("--consent", options.consent,
                   "Answer to the first launch's consent screen: accept, decline or ask (default: ask in a window, "
                   "decline headless and offscreen)")
        ->check(CLI::IsMember({"accept", "decline", "ask"}));
    try {
        // CallForHelp derives from ParseError, so it has to be caught first; asking for help
        // prints the text and exits with 0.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        *exitCode = app.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        *exitCode = 2;
        return std::nullopt;
    }
    if (!ReadNumbers(app, frames, seed, options, exitCode)) return std::nullopt;
    if (!size.empty() && !ParseSize(size, &options.width, &options.height)) {
        std::fprintf(stderr, "--size: expected WxH between 64 and 8192, e.g. 1600x740, not \"%s\"\n", size.c_str());
        *exitCode = 2;
        return std::nullopt;
    }
    // Without --autopilot the names are not even parsed, as only the bot makes use of them.
    if (!passive.empty() && (!options.autopilot || !ParsePassive(passive, &options.passive))) {
        std::fprintf(stderr,
                     "--passive: needs --autopilot and a monster kind (rush, figure, seek, ... or all), not \"%s\"\n",
                     passive.c_str());
        *exitCode = 2;
        return std::nullopt;
    }
    // Kept apart from the value because 0 is a valid seed; without the flag GameSession seeds from
    // the performance counter.
    options.seedGiven = app.count("--seed") > 0;
    // Runs after parsing, so an answer given on the command line is kept.
    if (options.consent.empty()) options.consent = options.headless || !options.screenshot.empty() ? "decline" : "ask";
    // The picture is taken on the last frame, so the run needs an end: 0 frames, even when asked
    // for, becomes 120, two seconds at 1/60 s each.
    if (options.screenshot.empty() == false && options.frames == 0) options.frames = 120;
    return options;
}
