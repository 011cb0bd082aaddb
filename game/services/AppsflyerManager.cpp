/*
 * Holds one entry, an event name with its value, in a static map shared by the whole program. The
 * Send methods take their names from VeldEvents and pass through Replace, so a new event pushes
 * out the one before it.
 */
#include "game/services/AppsflyerManager.h"

#include "game/services/VeldEvents.h"

namespace VELD {

std::map<std::string, std::string>& AppsflyerManager::eventsSend() {
    static std::map<std::string, std::string> sent;
    return sent;
}

void AppsflyerManager::Replace(const char* name, std::string value) {
    // Assigning alone would leave an entry of another name beside the new one.
    eventsSend().clear();
    eventsSend()[name] = std::move(value);
}

void AppsflyerManager::SendClickInter() {
    Replace(VeldEvents::AF_INTER_CLICKED, "");
}
void AppsflyerManager::SendInterReady() {
    Replace(VeldEvents::AF_INTERS_LOADED, "");
}
void AppsflyerManager::SendInterDisplayed() {
    Replace(VeldEvents::AF_INTER_DISPLAYED, "");
}
void AppsflyerManager::SendClickRewarded() {
    Replace(VeldEvents::AF_REWARD_CLICKED, "");
}
void AppsflyerManager::SendRewardedReady() {
    Replace(VeldEvents::AF_REWARD_LOADED, "");
}
void AppsflyerManager::SendRewardedDisplayed() {
    Replace(VeldEvents::AF_REWARD_DISPLAYED, "");
}
void AppsflyerManager::SendLevelAchieved(int32_t level) {
    Replace(VeldEvents::AF_LEVEL_ACHIEVED, std::to_string(level));
}

}  // namespace VELD
