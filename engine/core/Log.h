#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The game's diagnostic log. Lines go to stderr and are kept, so that the
// run report and the tests can read what was said.
class Log {
public:
    static void Info(std::string_view line);
    static void Warn(std::string_view line);
    static void Error(std::string_view line);

    static const std::vector<std::string>& Lines();
    static void Clear();
    // Tests silence stderr; the lines are still kept.
    static void SetEcho(bool echo);
};

}  // namespace eng
