#pragma once
#include <map>
#include <string>

namespace VELD {

// What happened to the ads of one placement in this session.
struct AdStats {
    int requests = 0;
    int shown = 0;
    int rewarded = 0;
    int failed = 0;
};
using AdStatsByPlacement = std::map<std::string, AdStats>;

}  // namespace VELD
