/*
 * Runs remote configuration from start-up to stored values, and filters analytics events before
 * they reach their sink. Awake fills in local services where none were given; Start reports the
 * retention figures, hands over the defaults and begins the fetch. A successful fetch leads to
 * activation, and activation to ApplyActivated, which writes into GameConfig. The answers come
 * through callbacks, so they share a flag that tells whether the manager still exists. Analytics
 * calls take a separate path, where consent is checked first, then names and values are cut to
 * their limits.
 */
#include "game/services/FirebaseManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "engine/storage/Storage.h"
#include "game/core/TimeManager.h"
#include "game/services/GameConfig.h"

namespace VELD {

// The callbacks given to the remote source hold their own copy of this shared pointer. An answer
// that comes after destruction reads false there and leaves the dead manager alone.
FirebaseManager::~FirebaseManager() {
    *alive_ = false;
}

// Services given before Awake are kept, because Awake creates a local one only where the pointer
// is still null.
void FirebaseManager::UseServices(std::unique_ptr<eng::RemoteConfigSource> remote,
                                  std::unique_ptr<eng::AnalyticsSink> analytics) {
    remote_ = std::move(remote);
    analytics_ = std::move(analytics);
}

void FirebaseManager::Awake() {
    eng::Storage& storage = eng::Runtime::Current().storage();
    eng::Executor* executor = eng::Services::executor();
    if (!remote_)
        remote_ = std::make_unique<eng::FileRemoteConfig>(storage.folder().FileIn(eng::FileRemoteConfig::kFileName),
                                                          executor);
    if (!analytics_)
        analytics_ = std::make_unique<eng::JsonLinesAnalytics>(
            storage.folder().FileIn(eng::JsonLinesAnalytics::kFileName), executor);
}

void FirebaseManager::Start() {
    // The local services need nothing installed.
    dependencyStatus = DependencyStatus::Available;
    Initialise();
}

void FirebaseManager::Initialise() {
    eng::KeyValueStore& store = eng::Runtime::Current().storage().settings();
    // The retention check runs whatever the consent; without it, SetUserProperty drops the two
    // values below.
    const TimeManager::Retention retention = TimeManager::CheckRetention(store, TimeManager::TodayDayNumber());
    SetUserProperty("retent_type", std::to_string(retention.retention));
    SetUserProperty("days_played", std::to_string(retention.dayPlayed));
    eng::RemoteConfigSource::Values defaults;
    // The defaults are the values in force now, so a number stored by an earlier fetch is handed
    // over in place of the built-in one.
    for (const GameConfig::Key& key : GameConfig::keys)
        defaults[key.name] = GameConfig::Get(key.name);
    remote_->SetDefaults(std::move(defaults));
    FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
    eng::Log::Info("Fetching data...");
    std::shared_ptr<bool> alive = alive_;
    // The flag is captured by value beside the raw pointer and must be tested before any member is
    // used.
    remote_->Fetch([this, alive](const eng::RemoteConfigSource::FetchResult& result) {
        if (*alive) FetchComplete(result);
    });
}

void FirebaseManager::FetchComplete(const eng::RemoteConfigSource::FetchResult& result) {
    using Source = eng::RemoteConfigSource;
    if (result.cancelled) {
        eng::Log::Info("Fetch canceled.");
    } else if (result.faulted) {
        eng::Log::Info("Fetch encountered an error.");
    } else {
        eng::Log::Info("Fetch completed successfully!");
    }
    if (!result.message.empty() && result.faulted) eng::Log::Warn(result.message);
    // Only Success goes on to activation. The other outcomes write nothing, so GameConfig keeps
    // answering with its stored or built-in values.
    switch (result.status) {
        case Source::FetchStatus::Success: {
            std::shared_ptr<bool> alive = alive_;
            // Copied because the result is only a reference, which may no longer be valid when the
            // activation callback runs.
            const std::string fetchTime = result.fetchTime;
            remote_->Activate([this, alive, fetchTime] {
                if (!*alive) return;
                eng::Log::Info("Remote data loaded and ready (last fetch time " + fetchTime + ").");
                ApplyActivated();
            });
            break;
        }
        case Source::FetchStatus::Failure:
            if (result.reason == Source::FailureReason::Throttled) {
                eng::Log::Info("Fetch throttled until " + result.fetchTime);
            } else if (result.reason == Source::FailureReason::Error) {
                eng::Log::Info("Fetch failed for unknown reason");
            }
            break;
        case Source::FetchStatus::Pending:
            eng::Log::Info("Latest Fetch call still pending.");
            break;
    }
}

// Only the values the source supplied are written: a key it left out keeps
// its stored or built-in value. Each value is checked against its key;
// a refused one is named in the log and the last good value stays.
void FirebaseManager::ApplyActivated() {
    const eng::RemoteConfigSource::Values& supplied = remote_->Supplied();
    for (const GameConfig::Key& key : GameConfig::keys) {
        const auto it = supplied.find(key.name);
        if (it == supplied.end()) continue;
        const nlohmann::json& value = it->second;
        std::optional<std::string> refusal;
        if (!value.is_number()) {
            // dump() writes the value as JSON, so a text shows up in the log with its quotes and
            // can be told from a number.
            refusal = "must be a number, not " + value.dump();
        } else {
            const double number = value.get<double>();
            // 39.0 counts as whole and 39.5 does not. The finite test is needed because infinity
            // equals its own floor.
            const bool whole = std::isfinite(number) && std::floor(number) == number;
            refusal = GameConfig::Refusal(key, number, whole);
        }
        if (refusal) {
            // Get is asked for the number to log, so the message names the value that stays in
            // force.
            eng::Log::Warn(std::string("remote configuration: \"") + key.name + "\" " + *refusal + "; kept at " +
                           std::to_string(GameConfig::Get(key.name)));
            continue;
        }
        // The cast cannot overflow: the value has passed its key's range, and the largest maximum
        // in the table is 1000000.
        GameConfig::Set(key.name, int32_t(value.get<double>()));
    }
}

namespace {
// At most `limit` bytes, never cutting a UTF-8 character in two.
std::string CutValue(const std::string& value, size_t limit) {
    // Past this line value[limit] exists, which the loop below relies on.
    if (value.size() <= limit) return value;
    size_t end = limit;
    // Bytes of the form 10xxxxxx continue a character. With limit 100 and a two-byte character at
    // indexes 99 and 100, end steps back from 100 to 99 and the whole character is left out,
    // giving 99 bytes.
    while (end > 0 && (static_cast<unsigned char>(value[end]) & 0xC0) == 0x80)
        --end;
    return value.substr(0, end);
}
}  // namespace

std::string FirebaseManager::SanitiseName(const std::string& name) {
    std::string clean;
    for (const char ch : name) {
        // Each input byte adds one output byte, so "level-up 2" becomes "level_up_2" and a
        // two-byte UTF-8 character becomes "__". Since bytes are replaced and not removed, only an
        // empty name comes out empty.
        if (clean.size() == kMaxNameLength) break;
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        clean += ok ? ch : '_';
    }
    return clean;
}

bool FirebaseManager::AnalyticsAllowed() {
    eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    // A missing key reads as 0, so a player who has not answered yet counts as not having agreed.
    return runtime && runtime->storage().settings().GetInt(kConsentKey, 0) == 1;
}

void FirebaseManager::LogEvent(const std::string& eventName) {
    LogEvent(eventName, eng::AnalyticsSink::Parameters{});
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               const std::string& paramValue) {
    // An absent name or value is no parameter at all, never an empty one.
    if (paramName.empty() || paramValue.empty()) {
        LogEvent(eventName);
        return;
    }
    LogEvent(eventName, eng::AnalyticsSink::Parameters{{paramName, paramValue}});
}

void FirebaseManager::LogEvent(const std::string& eventName, const eng::AnalyticsSink::Parameters& parameters) {
    // Consent is read again for each event, so a changed choice takes effect with the next call.
    if (!AnalyticsAllowed() || !analytics_) return;
    const std::string name = SanitiseName(eventName);
    if (name.empty()) return;
    eng::AnalyticsSink::Parameters kept;
    for (const auto& [key, value] : parameters) {
        // The limit counts kept parameters; one skipped for its empty name does not use up a
        // place.
        if (kept.size() == kMaxParameters) break;
        const std::string cleanKey = SanitiseName(key);
        if (cleanKey.empty()) continue;
        kept.emplace_back(cleanKey, CutValue(value, kMaxValueLength));
    }
    analytics_->LogEvent(name, kept);
    // Counted under the cleaned name and only after passing every check, so "level-up" and
    // "level_up" share one count.
    ++counts_[name];
}

void FirebaseManager::SetUserProperty(const std::string& name, const std::string& value) {
    if (!AnalyticsAllowed() || !analytics_) return;
    const std::string clean = SanitiseName(name);
    if (!clean.empty()) analytics_->SetUserProperty(clean, CutValue(value, kMaxValueLength));
}

}  // namespace VELD

namespace Analytics {
void Log(const std::string& eventName, const eng::AnalyticsSink::Parameters& parameters) {
    // Without a manager in the scene the event is dropped, so callers need no check of their own.
    if (VELD::FirebaseManager* manager = VELD::FirebaseManager::instance()) manager->LogEvent(eventName, parameters);
}
}  // namespace Analytics
