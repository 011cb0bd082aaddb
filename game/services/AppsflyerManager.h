#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace VELD {

// The attribution hooks: each keeps only its own latest entry.
class AppsflyerManager {
public:
    static std::map<std::string, std::string>& eventsSend();

    static void SendClickInter();
    static void SendInterReady();
    static void SendInterDisplayed();
    static void SendClickRewarded();
    static void SendRewardedReady();
    static void SendRewardedDisplayed();
    static void SendLevelAchieved(int32_t level);

private:
    static void Replace(const char* name, std::string value);
};

}  // namespace VELD
