#pragma once
#include <cstdint>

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

    // Whole days from 1 January 2023, 00:00 local time, to now.
    static int64_t TodayDayNumber();
    // Updates the stored day counters for a start on `today` and returns them.
    static Retention CheckRetention(eng::KeyValueStore& store, int64_t today);
};
