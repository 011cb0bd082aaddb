#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "game/core/TimeManager.h"

namespace {

// Sets the process's time zone for one test and puts the old one back.
class FixedTimeZone {
public:
    explicit FixedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            saved_ = old;
            hadOld_ = true;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~FixedTimeZone() {
        if (hadOld_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool hadOld_ = false;
};

std::time_t Utc(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    return timegm(&t);
}

}  // namespace

TEST(TimeManagerDay, CountsTheLocalCalendarDayInWinterAndUnderSummerTime) {
    // Central European time written out, so the test needs no zone database:
    // UTC+1 in winter, UTC+2 from the last Sunday of March to the last of October.
    FixedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        const char* local;
        std::time_t when;
        int64_t day;
    };
    const Case cases[] = {
        {"2023-01-01 00:00 winter", Utc(2022, 12, 31, 23, 0), 0},
        {"2023-01-01 23:59 winter", Utc(2023, 1, 1, 22, 59), 0},
        {"2026-01-10 00:30 winter", Utc(2026, 1, 9, 23, 30), 1105},
        {"2026-07-15 00:30 summer", Utc(2026, 7, 14, 22, 30), 1291},
        {"2026-07-15 00:59 summer", Utc(2026, 7, 14, 22, 59), 1291},
        {"2026-07-15 23:30 summer", Utc(2026, 7, 15, 21, 30), 1291},
        {"2026-03-29 00:30, the night summer time starts", Utc(2026, 3, 28, 23, 30), 1183},
        {"2026-03-29 03:30, after the clock went forward", Utc(2026, 3, 29, 1, 30), 1183},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeManager::DayNumberAt(c.when), c.day) << c.local;
}
