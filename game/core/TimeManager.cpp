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

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int64_t TimeManager::TodayDayNumber() {
    // Calendar days belong to the player's clock, not to the game's.
    return DayNumberAt(std::time(nullptr));
}

int64_t TimeManager::DayNumberAt(std::time_t when) {
    // Counted on the calendar, not in seconds: a day under summer time is
    // an hour short of 86400 s away from a winter day.
    std::tm local{};
    localtime_r(&when, &local);
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) - DaysFromCivil(2023, 1, 1);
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
