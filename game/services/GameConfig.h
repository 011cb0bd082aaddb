#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VELD {

// The four tuning values remote configuration may change, kept in the
// settings store (so a fetched value holds on later launches) with
// built-in defaults while a key is missing.
class GameConfig {
public:
    static constexpr const char* levelShowInterKey = "level_show_inter";
    static constexpr const char* interDelayKey = "inters_delay";
    static constexpr const char* aoaDelayKey = "app_open_ad_delay";
    static constexpr const char* reviveAmountKey = "reviveable_count";

    struct Key {
        const char* name;
        int32_t defaultValue;
        int64_t minimum;
        int64_t maximum;
    };
    static constexpr Key keys[] = {
        {levelShowInterKey, 15, 0, 100000},
        {interDelayKey, 39, 0, 86400},
        {aoaDelayKey, 1, 0, 1000000},
        {reviveAmountKey, 1, 0, 100},
    };

    static int32_t LevelShowInters() { return Get(levelShowInterKey); }
    static int32_t IntersDelay() { return Get(interDelayKey); }
    static int32_t AOADelay() { return Get(aoaDelayKey); }
    static int32_t ReviveableCount() { return Get(reviveAmountKey); }
    static void SetLevelShowInters(int32_t v) { Set(levelShowInterKey, v); }
    static void SetIntersDelay(int32_t v) { Set(interDelayKey, v); }
    static void SetAOADelay(int32_t v) { Set(aoaDelayKey, v); }
    static void SetReviveableCount(int32_t v) { Set(reviveAmountKey, v); }

    static int32_t Get(const char* key);
    static void Set(const char* key, int32_t value);
    static const Key* Find(std::string_view key);
    // Why a value cannot stand for a key (a whole number in its range); none: it can.
    static std::optional<std::string> Refusal(const Key& key, double value, bool wholeNumber);
};

}  // namespace VELD
