#include "app/Report.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/player/Player.h"
#include "game/world/GameManager.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

std::string BuildReport(eng::Runtime& runtime, int framesRun, const eng::FrameStats* frames, bool drawn) {
    nlohmann::json report;
    report["frames"] = framesRun;
    if (frames) {
        report["frameMs"] = {
            {"p50", frames->PercentileMs(0.5)}, {"p99", frames->PercentileMs(0.99)}, {"max", frames->MaxMs()}};
        if (drawn) report["drawCalls"] = {{"max", frames->MaxDrawCalls()}};
    }
    report["scene"] = runtime.activeScene() ? runtime.activeScene()->name() : "";
    if (GamePlay* gamePlay = GamePlay::instance()) {
        report["currentRoomId"] = gamePlay->currentRoomId;
        report["totalRooms"] = gamePlay->totalRooms();
        report["coinCollected"] = gamePlay->coinCollected;
        const bool victory = gamePlay->endGameUI && gamePlay->endGameUI->activeInHierarchy();
        report["victory"] = victory;
        auto rooms = nlohmann::json::array();
        auto describe = [&](const Room& room, bool trap) {
            const eng::Vec3 p = room.transform().position();
            rooms.push_back({{"roomId", room.roomId},
                             {"name", room.gameObject().name},
                             {"x", p.x},
                             {"y", p.y},
                             {"active", room.gameObject().activeInHierarchy()},
                             {"trap", trap}});
        };
        for (const auto& room : gamePlay->instantiatedRooms) {
            if (room) describe(*room, false);
        }
        for (const auto& room : gamePlay->instantiatedTrapRooms) {
            if (room) describe(*room, true);
        }
        report["rooms"] = rooms;
        if (Player* player = gamePlay->player.get()) {
            report["player"] = {{"x", player->pos.x},
                                {"y", player->pos.y},
                                {"facing", player->axisDir.x},
                                {"state", player->stateName()},
                                {"inputFrozen", player->inputFrozen()}};
            report["held"] = std::string(eng::EnumName(player->carriedItem()));
            report["health"] = player->currentHealth();
            report["hidden"] = player->hidden;
            report["breath"] = player->lungHealth;
            report["deaths"] = player->deaths;
            report["revives"] = player->revives;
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
    report["sounds"] = eng::AudioDevice::Current().startCounts();
    report["log"] = eng::Log::Lines();
    return report.dump(2);
}

bool WriteReport(const std::string& path, const std::string& json) {
    std::string error;
    if (eng::WriteFileAtomically(path, json + "\n", &error)) return true;
    eng::Log::Error("could not write the report: " + error);
    return false;
}
