#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The game's diagnostic log. Lines go to stderr and the most recent are kept,
// so that the run report and the tests can read what was said. A noisy run
// cannot grow it: past kMaxKept lines the oldest are dropped (and counted),
// and a line said again right after itself is kept once with a count.
// Safe to call from any thread.
class Log {
public:
    static constexpr std::size_t kMaxKept = 500;

    static void Info(std::string_view line);
    static void Warn(std::string_view line);
    static void Error(std::string_view line);

    // Oldest first; a repeated line reads "<line> (repeated N times)".
    static std::vector<std::string> Lines();
    // Lines no longer kept, the oldest having made room.
    static std::size_t Dropped();
    static void Clear();
    // Tests silence stderr; the lines are still kept.
    static void SetEcho(bool echo);
};

}  // namespace eng
