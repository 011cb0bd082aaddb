/*
 * Turns the state of a running game into one JSON text and, as a separate step, saves such a text
 * to a file. BuildReport reads the runtime, the play scene's singleton, the game manager and the
 * services where they stand at the moment of the call, so the result is a snapshot between frames,
 * not a history. Sections about the play scene and the profile appear only while their source
 * exists. WriteReport knows nothing of the content, so a caller can print the text, save it or do
 * both.
 */
#include "app/Report.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Storage.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/services/FirebaseManager.h"
#include "game/services/MAXManager.h"
#include "game/ui/ScreenOnTop.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

// The JSON library keeps object keys sorted, so the order of the assignments below does not show
// in the output. Moving one matters only where it uses a value worked out earlier, such as
// `victory` or a filled array.
std::string BuildReport(eng::Runtime& runtime, int framesRun, const eng::FrameStats* frames, bool drawn) {
    nlohmann::json report;
    report["frames"] = framesRun;
    // Draw calls come from the same statistics, so they need both `frames` and `drawn`; with
    // `drawn` alone neither key is written.
    if (frames) {
        report["frameMs"] = {{"p50", frames->PercentileMs(0.5)},
                             {"p99", frames->PercentileMs(0.99)},
                             {"max", frames->MaxMs()},
                             {"mean", frames->MeanMs()}};
        if (drawn) report["drawCalls"] = {{"max", frames->MaxDrawCalls()}};
    }
    report["scene"] = runtime.activeScene() ? runtime.activeScene()->name() : "";
    // Outside the play scene these keys are absent, not null or zero, so a reader has to test for
    // them before use.
    if (GamePlay* gamePlay = GamePlay::instance()) {
        report["currentRoomId"] = gamePlay->currentRoomId;
        report["totalRooms"] = gamePlay->totalRooms();
        report["coinCollected"] = gamePlay->coinCollected;
        // Victory is read from the end screen being visible, with the pointer tested first because
        // it may be unset. The result is used again below for `doorsPassed`.
        const bool victory = gamePlay->endGameUI && gamePlay->endGameUI->activeInHierarchy();
        report["victory"] = victory;
        auto rooms = nlohmann::json::array();
        // Shared by both room lists so that their entries have the same shape. The caller passes
        // `trap` according to the list the room came from.
        auto describe = [&](const Room& room, bool trap) {
            const eng::Vec3 p = room.transform().position();
            rooms.push_back({{"roomId", room.roomId},
                             {"name", room.gameObject().name},
                             {"x", p.x},
                             {"y", p.y},
                             {"active", room.gameObject().activeInHierarchy()},
                             {"trap", trap}});
        };
        // Empty slots are skipped, so an entry's index in the JSON array can differ from its index
        // in the game's list; `roomId` identifies the room.
        for (const auto& room : gamePlay->instantiatedRooms) {
            if (room) describe(*room, false);
        }
        for (const auto& room : gamePlay->instantiatedTrapRooms) {
            if (room) describe(*room, true);
        }
        // The assignment copies the array, so it has to come after both loops; rooms added to
        // `rooms` later would not reach the report.
        report["rooms"] = rooms;
        auto monsters = nlohmann::json::array();
        auto listMonsters = [&](const Room& room) {
            for (const auto& monster : room.allMonsters) {
                // A monster already marked for destruction can still be in its room's list.
                // Leaving it out keeps the report from counting it as present.
                if (!monster || monster->gameObject().isDestroying()) continue;
                const eng::Vec2 p = monster->position();
                monsters.push_back({{"kind", std::string(eng::EnumName(monster->monsterType))},
                                    {"roomId", room.roomId},
                                    {"trapRoom", room.isTrapRoom()},
                                    {"state", monster->stateName()},
                                    {"x", p.x},
                                    {"y", p.y}});
            }
        };
        for (const auto& room : gamePlay->instantiatedRooms) {
            if (room) listMonsters(*room);
        }
        for (const auto& room : gamePlay->instantiatedTrapRooms) {
            if (room) listMonsters(*room);
        }
        report["monsters"] = monsters;
        auto met = nlohmann::json::array();
        for (EMonster kind : gamePlay->monstersMet)
            met.push_back(std::string(eng::EnumName(kind)));
        report["monstersMet"] = met;
        if (Player* player = gamePlay->player.get()) {
            report["player"] = {{"x", player->pos.x},
                                {"y", player->pos.y},
                                {"facing", player->axisDir.x},
                                {"state", player->stateMachine ? player->stateMachine->settledStateName() : "none"},
                                {"inputFrozen", player->inputFrozen()}};
            report["held"] = std::string(eng::EnumName(player->carriedItem()));
            report["health"] = player->currentHealth();
            report["hidden"] = player->hidden;
            report["breath"] = player->lungHealth;
            report["deaths"] = player->deaths;
            // No killer is written as JSON null rather than as an enum name. Both branches are
            // wrapped in a json value because the conditional needs one common type.
            report["killedBy"] = player->killedBy == EMonster::None
                                     ? nlohmann::json(nullptr)
                                     : nlohmann::json(std::string(eng::EnumName(player->killedBy)));
            report["revives"] = player->revives;
            // Victory counts as one door more than the highest room id: with a highest id of 9 the
            // figure is 9 during the run and 10 once the end screen shows.
            report["doorsPassed"] = player->highestRoomId + (victory ? 1 : 0);
        }
    }
    if (GameManager* manager = GameManager::instance()) {
        const UserData& profile = manager->userData();
        report["profile"] = {{"coin", profile.coin()},
                             {"vitamin", profile.vitamin()},
                             {"lockpick", profile.lockpick()},
                             {"flashLight", profile.flashLight()}};
    }
    report["screen"] = ScreenOnTop();
    if (GamePlay* gamePlay = GamePlay::instance()) report["runsStarted"] = gamePlay->runsStarted();
    // Starts as an object so that `ads` is written as {} when there is no manager or no placement
    // has figures; `analyticsEvents` below follows the same rule.
    auto ads = nlohmann::json::object();
    if (auto* manager = runtime.FindObjectOfType<VELD::MAXManager>(true)) {
        for (const auto& [placement, stats] : manager->stats())
            ads[placement] = {{"requests", stats.requests},
                              {"shown", stats.shown},
                              {"rewarded", stats.rewarded},
                              {"failed", stats.failed}};
    }
    report["ads"] = ads;
    auto events = nlohmann::json::object();
    if (auto* firebase = VELD::FirebaseManager::instance()) {
        for (const auto& [name, count] : firebase->eventCounts())
            events[name] = count;
    }
    report["analyticsEvents"] = events;
    report["settings"] = runtime.storage().settings().All();
    report["sounds"] = eng::AudioDevice::Current().startCounts();
    report["log"] = eng::Log::Lines();
    // Indented by two spaces for reading. The dump is strict about text: each string put in above,
    // log lines included, must be valid UTF-8 or it throws.
    return report.dump(2);
}

// The text was built before this call, so a failure logged here does not appear in the report's
// own `log`. The caller learns of it from the false result.
bool WriteReport(const std::string& path, const std::string& json) {
    std::string error;
    if (eng::WriteFileAtomically(path, json + "\n", &error)) return true;
    eng::Log::Error("could not write the report: " + error);
    return false;
}
