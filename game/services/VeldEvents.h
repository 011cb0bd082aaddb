/*
 * Keeps event names as compile-time strings, so that users share one spelling and a mistyped
 * constant fails to build. Editing a string renames the event for whoever receives it, even though
 * the constant stays the same.
 */
#pragma once

// Event names shared by the ad placements and the attribution hooks.
class VeldEvents {
public:
    static constexpr const char* CLICK_INTER_AD = "CLICK_INTER_AD";
    static constexpr const char* INTER_AD_AVAILABLE = "INTER_AD_AVAILABLE";
    static constexpr const char* INTER_AD_DISPLAYED = "INTER_AD_DISPLAYED";
    // The text cannot be derived from the constant: CLICKED becomes logicgame here, and INTER
    // becomes inters.
    static constexpr const char* AF_INTER_CLICKED = "af_inters_logicgame";
    static constexpr const char* AF_INTERS_LOADED = "af_inters_successfullyloaded";
    static constexpr const char* AF_INTER_DISPLAYED = "af_inters_displayed";
    static constexpr const char* CLICK_REWARDED = "CLICK_REWARDED";
    static constexpr const char* REWARDED_AVAILABLE = "REWARDED_AVAILABLE";
    static constexpr const char* REWARDED_DISPLAYED = "REWARDED_DISPLAYED";
    // Follows the interstitial set, with rewarded in place of inters.
    static constexpr const char* AF_REWARD_CLICKED = "af_rewarded_logicgame";
    static constexpr const char* AF_REWARD_LOADED = "af_rewarded_successfullyloaded";
    static constexpr const char* AF_REWARD_DISPLAYED = "af_rewarded_displayed";
    static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
};
