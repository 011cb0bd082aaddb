/*
 * Reads and writes the tuning values in the settings store, guided by the table of keys with their
 * defaults and ranges. Get falls back to the default when there is no runtime, no stored value or
 * one out of range.
 */
#include "game/services/GameConfig.h"

#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"

namespace VELD {

const GameConfig::Key* GameConfig::Find(std::string_view key) {
    for (const Key& k : keys) {
        if (key == k.name) return &k;
    }
    return nullptr;
}

int32_t GameConfig::Get(const char* key) {
    const Key* k = Find(key);
    // A key outside the table has no default and no range: it falls back to 0, and a stored value
    // is returned unchecked.
    const int32_t fallback = k ? k->defaultValue : 0;
    eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    if (!runtime) return fallback;
    eng::KeyValueStore& store = runtime->storage().settings();
    if (!store.HasKey(key)) return fallback;
    const int value = store.GetInt(key, fallback);
    // A hand-edited store is no more trusted than the remote source.
    if (k && (value < k->minimum || value > k->maximum)) return fallback;
    return value;
}

// The range is not checked here, so call Refusal first for outside values; Get would ignore a bad
// one.
void GameConfig::Set(const char* key, int32_t value) {
    eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    if (!runtime) return;
    // Kept at once: a fetched value holds on later launches.
    runtime->storage().settings().SetInt(key, value);
    runtime->storage().settings().Save();
}

std::optional<std::string> GameConfig::Refusal(const Key& key, double value, bool wholeNumber) {
    if (!wholeNumber) return std::string("must be a whole number");
    // Both ends are allowed: for inters_delay 86400 passes and 86401 is refused.
    if (value < double(key.minimum) || value > double(key.maximum))
        return "must be from " + std::to_string(key.minimum) + " to " + std::to_string(key.maximum);
    return std::nullopt;
}

}  // namespace VELD
