#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/storage/BinarySerializer.h"
#include "engine/storage/ProfileFileStore.h"
#include "game/core/Enums.h"
#include "game/core/Notifications.h"

// The saved profile: what outlives a run. Every change goes through the Add
// operations, which refuse a negative stock, raise the stock's notification
// and save when asked.
class UserData {
public:
    static constexpr const char* kTypeName = "UserData";
    static constexpr const char* kKey = "user_data";

    struct Wiring {
        OnItemChange* onCoinChanged = nullptr;
        OnItemChange* onVitaminChanged = nullptr;
        OnItemChange* onLockpickChanged = nullptr;
        OnItemChange* onFlashlightChanged = nullptr;
        std::function<void(const UserData&)> save;
    };

    UserData() = default;
    void Wire(Wiring wiring) { wiring_ = std::move(wiring); }

    int32_t coin() const { return coin_; }
    int32_t vitamin() const { return vitamin_; }
    int32_t lockpick() const { return lockpick_; }
    int32_t flashLight() const { return flashLight_; }

    bool AddCoin(int32_t amount, bool save);
    bool AddVitamin(int32_t amount, bool save);
    bool AddLockpick(int32_t amount, bool save);
    bool AddFlashLight(int32_t amount, bool save);
    int32_t GetItem(EPickable itemType) const;
    void Save() const;

    // The stored profile, or a new one when there is none or it cannot be
    // used (the store then keeps the bad file aside and says why).
    static UserData LoadOrCreate(eng::ProfileFileStore& store);

    eng::SerialRecord ToRecord() const;
    // Exactly the four named counters, none negative; otherwise what is wrong.
    static std::optional<UserData> FromRecord(const eng::SerialRecord& record, std::string* problem);

private:
    bool Add(int32_t& stock, int32_t amount, bool save, OnItemChange* notification);

    int32_t coin_ = 0;
    int32_t vitamin_ = 0;
    int32_t lockpick_ = 0;
    int32_t flashLight_ = 1;
    Wiring wiring_;
};
