#include "game/core/TimeManager.h"

#include <ctime>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace {

int64_t ReadDay(const eng::KeyValueStore& store, const char* key) {
    const std::string text = store.GetString(key, "0");
    try {
        return std::stoll(text);
    } catch (...) {
        return 0;  // a damaged value reads as a missing one
    }
}

}  // namespace

int64_t TimeManager::TodayDayNumber() {
    // Calendar days belong to the player's clock, not to the game's.
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::tm epoch{};
    epoch.tm_year = 2023 - 1900;
    epoch.tm_mon = 0;
    epoch.tm_mday = 1;
    epoch.tm_isdst = -1;
    const std::time_t start = std::mktime(&epoch);
    std::tm today = local;
    return int64_t(std::difftime(std::mktime(&today), start) / 86400.0);
}

TimeManager::Retention TimeManager::CheckRetention(eng::KeyValueStore& store, int64_t today) {
    const int64_t first = ReadDay(store, "first_day_played");
    if (first == 0) {
        store.SetString("first_day_played", std::to_string(today));
        store.SetString("last_day_played", std::to_string(today));
        store.SetInt("day_played", 1);
    } else if (ReadDay(store, "last_day_played") < today) {
        store.SetString("last_day_played", std::to_string(today));
        store.SetInt("retention", int(today - first));
        store.SetInt("day_played", store.GetInt("day_played") + 1);
    }
    store.Save();
    return {store.GetInt("retention"), store.GetInt("day_played")};
}
