#pragma once
#include <string>

namespace eng {

// Where a corrupt file goes: beside itself as "<file>.bad.<n>", so a second
// incident never replaces the evidence of the first. At most kMaxKept are
// kept per file; past that the oldest makes room.
class Quarantine {
public:
    static constexpr int kMaxKept = 5;

    // Moves `path` aside. Returns the new name, or empty with *error.
    static std::string KeepAside(const std::string& path, std::string* error);

    static std::string NameFor(const std::string& path, int number);
};

}  // namespace eng
