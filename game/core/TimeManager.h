#pragma once
#include <cstdint>
#include <ctime>

namespace eng {
class KeyValueStore;
}

// Counts the calendar days on which the game was started.
class TimeManager {
public:
    struct Retention {
        int32_t retention = 0;  // last counted day minus the first
        int32_t dayPlayed = 0;  // distinct days with a start
    };

    // Whole calendar days from 1 January 2023 to today, on the local calendar.
    static int64_t TodayDayNumber();
    // The local calendar day of `when`, counted the same way.
    static int64_t DayNumberAt(std::time_t when);
    // Updates the stored day counters for a start on `today` and returns them.
    static Retention CheckRetention(eng::KeyValueStore& store, int64_t today);
};
