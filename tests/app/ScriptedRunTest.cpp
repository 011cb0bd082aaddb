/*
 * Plays scripted and autopilot runs through RunGame and judges them by exit status, stderr and the
 * JSON report. Scripted tests give the frame of each input and check where the character stands at
 * the end; autopilot tests let the bot play up to a frame limit and check whether it won or what
 * killed it. A run that ends normally returns 0, bad options or scripts give 2 and broken content
 * gives 3. The launches follow one another in the same process, so the log outlives a run, and
 * each autopilot case takes a new folder to begin without a stored profile.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "app/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/storage/TempFolder.h"

namespace {

// argv points into the strings of args, a copy that lives until RunGame has returned.
int RunWith(std::vector<std::string> args) {
    args.insert(args.begin(), "rooms");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return RunGame(int(argv.size()), argv.data());
}

// A missing or malformed file gives a discarded value, for which is_object() is false.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// The rooms of the shipped run's groups, read from its scene, so adding a room
// changes no number here.
int ShippedRoomCount() {
    const nlohmann::json scene = ReadJson(std::string(GAME_CONTENT_DIR) + "/scenes/GamePlay.json");
    for (const auto& object : scene["objects"]) {
        for (const auto& component : object.value("components", nlohmann::json::array())) {
            // value() with a default lets objects without components and components without a type
            // pass by, where operator[] on a const object needs the key to be there.
            if (component.value("type", "") != "GamePlay") continue;
            int rooms = 0;
            // Adds up the groups: three groups of 3, 4 and 2 rooms would give 9.
            for (const auto& group : component["roomGroups"])
                rooms += int(group["rooms"].size());
            return rooms;
        }
    }
    // No GamePlay component was found. No real room count is -1, so the comparison with totalRooms
    // then fails.
    return -1;
}

}  // namespace

TEST(ScriptedRun, APlayTapAndAPushRightWalkTheCharacterWithFootsteps) {
    TempFolder folder;
    // The stick is held right from frame 40 to 160, 2 s of walking, and 240 frames without input
    // follow. The script reader skips what comes after a #.
    folder.Write("walk.txt", "at 20 press play   # start the run\nat 40 stick 1 0 for 120\n");
    ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.Path(), "--frames", "400", "--report", folder.File("r.json"),
                       "--input-script", folder.File("walk.txt"), "--seed", "3"}),
              0);
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    // Stops here when there is no usable report, since looking up a key in a value that is not an
    // object throws.
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], "GamePlay");
    const float x = report["player"]["x"];
    // The start is at x = -4.5, so the character has to get past 0.5.
    EXPECT_GT(x, -4.5f + 5) << "the character walked right from its start";
    EXPECT_LE(x, 9.0f) << "and stayed inside the room";
    EXPECT_FALSE(report["player"]["inputFrozen"].get<bool>());
    int footsteps = 0;
    for (const auto& [clip, count] : report["sounds"].items()) {
        // More than one clip may have footstep in its name, so their play counts are added
        // together.
        if (clip.find("footstep") != std::string::npos) footsteps += count.get<int>();
    }
    EXPECT_GE(footsteps, 4);
}

// Into the first room's wardrobe and staying there: the breath runs out, the
// character is pushed out with empty lungs and unhurt, and breathes again.
TEST(ScriptedRun, HidingUntilTheBreathIsGone) {
    TempFolder folder;
    // The stick is let go at frame 110, ten frames before interact, and by then the character must
    // be within reach of the wardrobe.
    folder.Write("hide.txt", "at 20 press play\nat 40 stick -0.3 1 for 70\nat 120 press interact\n");
    // Each call launches the game again from frame 0 with the same seed and script, so the second
    // report shows the same course 200 frames further on. EXPECT is used because a fatal ASSERT
    // cannot stand in a lambda that returns a value.
    auto reportAt = [&](int frames) {
        EXPECT_EQ(RunWith({"--headless", "--data-dir", folder.Path(), "--frames", std::to_string(frames), "--report",
                           folder.File("r.json"), "--input-script", folder.File("hide.txt"), "--seed", "3"}),
                  0);
        return ReadJson(folder.File("r.json"));
    };
    const nlohmann::json hidden = reportAt(300);
    EXPECT_TRUE(hidden["hidden"].get<bool>());
    // The breath still reads 10 at 180 frames, or 3 s, after the press; it has to run out between
    // frames 300 and 500.
    EXPECT_EQ(hidden["breath"], 10);
    const nlohmann::json out = reportAt(500);
    EXPECT_FALSE(out["hidden"].get<bool>());
    EXPECT_LT(out["breath"].get<float>(), 2.0f) << "the lungs were emptied a moment ago";
    EXPECT_EQ(out["health"], 100) << "running out of breath costs no health";
}

TEST(ScriptedRun, AnUnreadableScriptStopsWithItsLineNumber) {
    TempFolder folder;
    // "forty" is not a number and stands on the second line, hence the ":2:" looked for in the
    // message.
    folder.Write("bad.txt", "at 20 press play\nat forty stick 1 0 for 3\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        RunWith({"--headless", "--data-dir", folder.Path(), "--frames", "5", "--input-script", folder.File("bad.txt")}),
        2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(":2:"), std::string::npos);
}

TEST(ScriptedRun, AGarbageProfileIsKeptAsideAndTheRunGoesOn) {
    TempFolder folder;
    folder.Write("user_data.voP", "this is not a profile");
    ASSERT_EQ(RunWith({"--headless", "--data-dir", folder.Path(), "--frames", "60", "--report", folder.File("r.json")}),
              0);
    // The unreadable bytes survive under a new name while the game goes on with a starting
    // profile, flashLight 1 and coin 0.
    EXPECT_TRUE(folder.Has("user_data.voP.bad.1"));
    const nlohmann::json report = ReadJson(folder.File("r.json"));
    EXPECT_EQ(report["profile"]["flashLight"], 1);
    EXPECT_EQ(report["profile"]["coin"], 0);
    EXPECT_EQ(report["totalRooms"], ShippedRoomCount());
}

TEST(ScriptedRun, TheAutopilotWinsTheShippedRunThroughTheJoystickAndButtons) {
    // Seeds 3 and 4 win too, but take longer than this: the bot waits out a Figure that wanders its room.
    for (const char* seed : {"1", "2", "5", "6", "7", "8", "9", "10", "11", "12"}) {
        TempFolder folder;
        ASSERT_EQ(RunWith({"--headless", "--autopilot", "--seed", seed, "--frames", "20000", "--data-dir",
                           folder.Path(), "--report", folder.File("r.json")}),
                  0);
        const nlohmann::json report = ReadJson(folder.File("r.json"));
        EXPECT_TRUE(report["victory"].get<bool>()) << "seed " << seed;
        EXPECT_EQ(report["doorsPassed"], report["totalRooms"]) << "seed " << seed;
        // Holds because the folder is new: the profile starts at 0 coins, so its total is just
        // what this run collected.
        EXPECT_EQ(report["profile"]["coin"], report["coinCollected"]);
        EXPECT_EQ(report["deaths"], 0) << "seed " << seed << ": hid from every monster";
        // Each seed has to meet all eleven kinds, so a win cannot come from a run in which one of
        // them never appeared.
        for (const char* kind :
             {"RoomMonster_Rush", "RoomMonster_Figure", "RoomMonster_Seek", "RoomMonster_Eyes", "RoomMonster_Creech",
              "BlackHand", "RoomMonster_Halt", "ToiletMon", "Bendy", "RoomMonster_Yogi", "Spider"}) {
            const auto& met = report["monstersMet"];
            EXPECT_NE(std::find(met.begin(), met.end(), kind), met.end()) << "seed " << seed << ": " << kind;
        }
        // Null goes together with zero deaths; the passive tests below expect the killer's name
        // here.
        EXPECT_TRUE(report["killedBy"].is_null());
    }
}

// A bot that lets a kind come is killed by it: Rush in its hall, the Figure
// it walks up to, Seek it stands and waits for.
TEST(ScriptedRun, ThePassiveAutopilotDiesToTheKindItLetsCome) {
    // lost stands last and defaults to true, so the rush and figure rows leave it out and only the
    // seek rows set it to false.
    struct Case {
        const char* kind;
        const char* killer;
        const char* seed;
        const char* frames;
        // Revived after Seek's strikes, the bot may still reach the exit.
        bool lost = true;
    };
    for (const Case& c :
         {Case{"rush", "RoomMonster_Rush", "2", "6000"}, Case{"rush", "RoomMonster_Rush", "5", "9000"},
          Case{"figure", "RoomMonster_Figure", "2", "6000"}, Case{"figure", "RoomMonster_Figure", "3", "6000"},
          Case{"seek", "RoomMonster_Seek", "1", "25000", false},
          Case{"seek", "RoomMonster_Seek", "5", "25000", false}}) {
        TempFolder folder;
        ASSERT_EQ(RunWith({"--headless", "--autopilot", "--passive", c.kind, "--seed", c.seed, "--frames", c.frames,
                           "--data-dir", folder.Path(), "--report", folder.File("r.json")}),
                  0);
        const nlohmann::json report = ReadJson(folder.File("r.json"));
        // A seek run may end in victory after a revive, but killedBy and deaths must still tell of
        // the earlier death.
        if (c.lost) EXPECT_FALSE(report["victory"].get<bool>()) << c.kind << " seed " << c.seed;
        EXPECT_EQ(report["killedBy"], c.killer) << c.kind << " seed " << c.seed;
        EXPECT_GE(report["deaths"].get<int>(), 1) << c.kind << " seed " << c.seed;
    }
}

// The things that watch or wait in their rooms (the toilet, the statue, the Yoga master, the Halt,
// the Screech, the Eyes, the spiders in the drawers): a bot that lets one of them come is caught by it.
TEST(ScriptedRun, ThePassiveAutopilotDiesToTheThingsThatLieInWait) {
    // kind is the word --passive takes and killer is the name in the report. The two need not look
    // alike, as with screech and RoomMonster_Creech.
    struct Case {
        const char* kind;
        const char* seed;
        const char* killer;
    } cases[] = {
        {"toilet", "2", "ToiletMon"},      {"toilet", "6", "ToiletMon"},
        {"bendy", "2", "Bendy"},           {"bendy", "6", "Bendy"},
        {"yogi", "2", "RoomMonster_Yogi"}, {"yogi", "6", "RoomMonster_Yogi"},
        {"halt", "2", "RoomMonster_Halt"}, {"screech", "4", "RoomMonster_Creech"},
        {"eyes", "1", "RoomMonster_Eyes"}, {"spider", "2", "Spider"},
        {"spider", "4", "Spider"},         {"spider", "5", "Spider"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        ASSERT_EQ(RunWith({"--headless", "--autopilot", "--passive", c.kind, "--seed", c.seed, "--frames", "20000",
                           "--data-dir", folder.Path(), "--report", folder.File("r.json")}),
                  0);
        const nlohmann::json report = ReadJson(folder.File("r.json"));
        EXPECT_EQ(report["killedBy"], c.killer) << c.kind << " seed " << c.seed;
        EXPECT_GE(report["deaths"].get<int>(), 1) << c.kind << " seed " << c.seed;
    }
}

TEST(ScriptedRun, PassiveNeedsTheAutopilotAndAKnownKind) {
    // The first row has a known kind but no --autopilot, the second has the autopilot but an
    // unknown kind. Both messages must name the flag.
    for (const std::vector<std::string>& flags : std::vector<std::vector<std::string>>{
             {"--headless", "--passive", "rush"}, {"--headless", "--autopilot", "--passive", "ghost"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(RunWith(flags), 2) << flags.back();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("--passive"), std::string::npos);
    }
}

// Content broken in a way the loaders alone would let through: each stops the
// game with status 3 and a line naming the file, and the validator says the same.
TEST(ScriptedRun, BrokenContentStopsWithStatusThreeNamingTheFileAndTheValidatorAgrees) {
    struct Case {
        const char* name;
        const char* file;      // under content/
        const char* contents;  // nullptr: the file is removed
        const char* says;
    };
    // Each text in says must turn up in the game's output and also in the validator's problems, so
    // rewording a message on one side alone breaks its row. It is matched as part of a line, which
    // is why "missing font" can do without the file name.
    const Case cases[] = {
        {"build list naming a missing scene", "settings/build.json", R"({"scenes": ["scenes/Startup", "scenes/Nope"]})",
         "scenes/Nope.json: missing file"},
        {"unknown key in the build list", "settings/build.json",
         R"({"scenes": ["scenes/Startup", "scenes/GamePlay"], "extra": 1})", "settings/build.json: unknown key"},
        {"empty start-up scene", "scenes/Startup.json", R"({"objects": []})",
         "Startup.json: the scene holds no objects"},
        {"empty play scene", "scenes/GamePlay.json", R"({"objects": []})", "GamePlay.json: the scene holds no objects"},
        {"physics not JSON", "settings/physics.json", "{ broken", "settings/physics.json: not valid JSON"},
        {"keys not JSON", "settings/keys.json", "{ broken", "settings/keys.json: not valid JSON"},
        {"keys naming no key", "settings/keys.json", R"({"Nokey": "play"})", "unknown key name \"Nokey\""},
        {"keys naming no button", "settings/keys.json", R"({"E": "jump"})", "key \"E\" names no button"},
        {"a font that is not one", "fonts/DejaVuSerif-Bold.ttf", "garbage", "DejaVuSerif-Bold.ttf: not a font"},
        {"a missing font", "fonts/DejaVuSerif-Bold.ttf", nullptr, "missing font"},
        {"a missing sound", "sounds/get_coin.json", nullptr, "missing sound clip \"sounds/get_coin\""},
        {"a missing sprite", "sprites/items/coin_pile.svg", nullptr, "sprites/items/coin_pile"},
        {"an SVG cut short", "sprites/doors/back_closed.svg", R"(<svg width="10" height="10"><g></svg)",
         "back_closed.svg: not a well-formed SVG"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string content = folder.File("content");
        // Every case spoils its own full copy, which leaves the shipped content as it is and makes
        // one file the only difference from it.
        std::filesystem::copy(GAME_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        if (c.contents) {
            folder.Write(std::string("content/") + c.file, c.contents);
        } else {
            std::filesystem::remove(content + "/" + c.file);
        }
        // The log is shared by all runs in this process; without this, a line left by an earlier
        // case could satisfy the search below.
        eng::Log::Clear();
        testing::internal::CaptureStderr();
        // The data folder lies beside the copied content, not in it, so what the run stores does
        // not mix with the files CheckContent is given.
        const int status =
            RunWith({"--headless", "--frames", "30", "--content", content, "--data-dir", folder.File("data")});
        std::string said = testing::internal::GetCapturedStderr();
        for (const std::string& line : eng::Log::Lines())
            said += line + "\n";  // the loaders' own messages go to the log
        EXPECT_EQ(status, 3) << c.name;
        EXPECT_NE(said.find(c.says), std::string::npos) << c.name << ": " << said;
        // Checks the same spoiled copy the game has just refused, and one matching problem among
        // those found is enough.
        const ContentCheckResult checked = CheckContent(content);
        EXPECT_TRUE(std::any_of(checked.problems.begin(), checked.problems.end(), [&](const std::string& line) {
            return line.find(c.says) != std::string::npos;
        })) << c.name;
    }
}
