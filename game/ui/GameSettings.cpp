/*
 * Reads and writes integer settings by key, with kChoices supplying defaults and ranges. The range
 * is enforced on reading, not on writing, and each write is saved at once.
 */
#include "game/ui/GameSettings.h"

#include <cstring>

#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"

const GameSettings::Choice* GameSettings::Find(const char* key) {
    for (const Choice& choice : kChoices) {
        if (std::strcmp(choice.key, key) == 0) return &choice;
    }
    return nullptr;
}

int GameSettings::Get(const char* key) {
    const Choice* choice = Find(key);
    // A key missing from the table, such as kConsentAsked, defaults to 0 and skips the range check
    // below.
    const int fallback = choice ? choice->defaultValue : 0;
    eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    if (!runtime) return fallback;
    const int value = runtime->storage().settings().GetInt(key, fallback);
    if (choice && (value < 0 || value >= choice->count)) return fallback;
    return value;
}

void GameSettings::Set(const char* key, int value) {
    eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    if (!runtime) return;
    runtime->storage().settings().SetInt(key, value);
    runtime->storage().settings().Save();
}
