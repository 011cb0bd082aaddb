#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/storage/TempFolder.h"

namespace {

struct EndedRun {
    int status = -1;
    bool folderFree = false;  // no storage holds the data folder any more: its writer has flushed and gone
    std::map<std::string, std::string> files;  // the data folder's, by name, read before the session goes
    nlohmann::json report;
};

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A headless bot run of `frames` frames, ended by Finish or by FinishForExit;
// what is on disk is read while the session still exists, as a process that
// ends right after FinishForExit would leave it.
EndedRun RunAndEnd(int frames, bool forExit) {
    TempFolder data;
    const std::string report = data.Path() + "/report.json";
    std::vector<std::string> args = {
        "rooms",      "--headless",          "--autopilot", "--seed", "1", "--frames", std::to_string(frames),
        "--data-dir", data.Path() + "/save", "--report",    report};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    int exitCode = 0;
    std::optional<Options> options = ParseOptions(int(argv.size()), argv.data(), &exitCode);
    EndedRun run;
    if (!options) return run;
    GameSession session(std::move(*options));
    if (session.Start() != 0) return run;
    while (session.Frame()) {
    }
    run.status = forExit ? session.FinishForExit() : session.Finish();
    const int lock = ::open((data.Path() + "/save/.lock").c_str(), O_RDWR);
    run.folderFree = lock >= 0 && ::flock(lock, LOCK_EX | LOCK_NB) == 0;
    if (lock >= 0) ::close(lock);
    for (const auto& entry : std::filesystem::directory_iterator(data.Path() + "/save"))
        run.files[entry.path().filename().string()] = ReadFile(entry.path());
    run.report = nlohmann::json::parse(ReadFile(report), nullptr, false);
    if (run.report.is_object()) {
        run.report.erase("frameMs");
        run.report.erase("log");  // the process's, naming each run's folder
    }
    return run;
}

}  // namespace

// Leaving the process without freeing must leave the same profile, settings
// and report on disk as the full ending: nothing saved late is lost.
TEST(GameSessionEnding, ForExitLeavesWhatFinishLeaves) {
    for (const int frames : {2, 900}) {
        const EndedRun full = RunAndEnd(frames, false);
        const EndedRun forExit = RunAndEnd(frames, true);
        ASSERT_EQ(full.status, 0) << frames;
        EXPECT_EQ(forExit.status, full.status) << frames;
        EXPECT_TRUE(full.files.count("settings.json")) << frames;
        EXPECT_TRUE(forExit.folderFree) << frames;
        EXPECT_EQ(forExit.files, full.files) << frames;
        ASSERT_TRUE(full.report.is_object()) << frames;
        EXPECT_EQ(forExit.report, full.report) << frames;
    }
}
