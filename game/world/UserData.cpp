/*
 * Keeps the profile's four counters and turns them into a record and back. The public Add
 * operations share one checked path that changes the stock, raises its notification and then saves
 * if asked. Loading runs the other way, from the store through FromRecord, and falls back to a new
 * profile. The wiring is not part of the record, so a loaded profile neither notifies nor saves
 * until Wire is called.
 */
#include "game/world/UserData.h"

#include <limits>

// A refusal returns false with nothing changed, raised or saved. With a stock of 3, an amount of
// -3 leaves 0 and passes, while -4 is refused.
bool UserData::Add(int32_t& stock, int32_t amount, bool save, OnItemChange* notification) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the range checks below see the true
    // result.
    const int64_t sum = int64_t(stock) + int64_t(amount);
    if (sum < 0) return false;
    // A stock cannot grow past what the saved record holds.
    if (sum > std::numeric_limits<int32_t>::max()) return false;
    stock = int32_t(sum);
    // The stock is set before listeners run, so one that reads the profile finds the new total;
    // saving comes last and includes whatever they changed.
    if (notification && notification->HasListeners()) notification->Raise(amount, stock);
    if (save) Save();
    return true;
}

bool UserData::AddCoin(int32_t amount, bool save) {
    return Add(coin_, amount, save, wiring_.onCoinChanged);
}
bool UserData::AddVitamin(int32_t amount, bool save) {
    return Add(vitamin_, amount, save, wiring_.onVitaminChanged);
}
bool UserData::AddLockpick(int32_t amount, bool save) {
    return Add(lockpick_, amount, save, wiring_.onLockpickChanged);
}
bool UserData::AddFlashLight(int32_t amount, bool save) {
    return Add(flashLight_, amount, save, wiring_.onFlashlightChanged);
}

int32_t UserData::GetItem(EPickable itemType) const {
    switch (itemType) {
        case EPickable::Lockpick:
            return lockpick_;
        case EPickable::Coin:
            return coin_;
        case EPickable::Vitamin_Bottle:
            return vitamin_;
        case EPickable::Flash_Light:
            return flashLight_;
        // A kind without a counter here reads the same as an empty stock.
        default:
            return 0;
    }
}

void UserData::Save() const {
    if (wiring_.save) wiring_.save(*this);
}

eng::SerialRecord UserData::ToRecord() const {
    return {kTypeName, {{"coin", coin_}, {"vitamin", vitamin_}, {"lockpick", lockpick_}, {"flashLight", flashLight_}}};
}

std::optional<UserData> UserData::FromRecord(const eng::SerialRecord& record, std::string* problem) {
    auto fail = [&](std::string why) -> std::optional<UserData> {
        if (problem) *problem = std::move(why);
        return std::nullopt;
    };
    if (record.typeName != kTypeName) return fail("record of type \"" + record.typeName + "\", not UserData");
    UserData data;
    // Ties each field name to its counter and remembers whether it was met, which lets the loop
    // catch repeats and the pass after it catch gaps. The order of the fields does not matter.
    struct Slot {
        const char* name;
        int32_t* value;
        bool seen;
    } slots[] = {{"coin", &data.coin_, false},
                 {"vitamin", &data.vitamin_, false},
                 {"lockpick", &data.lockpick_, false},
                 {"flashLight", &data.flashLight_, false}};
    for (const auto& [name, value] : record.fields) {
        Slot* slot = nullptr;
        for (Slot& s : slots) {
            if (name == s.name) slot = &s;
        }
        if (!slot) return fail("unknown field \"" + name + "\"");
        if (slot->seen) return fail("field \"" + name + "\" given twice");
        if (value < 0) return fail("negative " + name + " (" + std::to_string(value) + ")");
        slot->seen = true;
        *slot->value = value;
    }
    // Without this pass a field left out of the record would quietly keep its default, which for
    // flashLight is 1.
    for (const Slot& s : slots) {
        if (!s.seen) return fail(std::string("missing field \"") + s.name + "\"");
    }
    return data;
}

UserData UserData::LoadOrCreate(eng::ProfileFileStore& store) {
    std::optional<eng::SerialRecord> record = store.Load(kKey);
    if (!record) return UserData();
    std::string problem;
    if (std::optional<UserData> loaded = FromRecord(*record, &problem)) return *loaded;
    store.KeepAside(kKey, problem);
    return UserData();
}
