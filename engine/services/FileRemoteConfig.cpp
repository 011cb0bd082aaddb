/*
 * Serves remote configuration out of a JSON file. Fetch reads it, through the executor when there
 * is one and within the call otherwise, and a success lands in fetched_. Activate then copies that
 * to active_, so a fetch alone does not change the active values.
 */
#include <ctime>

#include "engine/core/JsonDepth.h"
#include "engine/services/Executor.h"
#include "engine/services/RemoteConfigSource.h"
#include "engine/storage/AtomicFile.h"

namespace eng {

FileRemoteConfig::FileRemoteConfig(std::string path, Executor* executor)
    : path_(std::move(path)), executor_(executor) {}

FileRemoteConfig::~FileRemoteConfig() {
    *alive_ = false;
}

RemoteConfigSource::FetchResult FileRemoteConfig::Read(const std::string& path, Values* values) {
    FetchResult result;
    const FileRead read = ReadFile(path, kMaxBytes);
    // A missing file gets a message but is not marked as faulted, unlike the failures below.
    if (read.status == ReadStatus::Missing) {
        result.message = path + ": no remote configuration";
        return result;
    }
    if (!read.bytes) {
        result.faulted = true;
        result.message = read.error;
        return result;
    }
    const std::string* text = &*read.bytes;
    if (JsonDepth::Of(*text) > JsonDepth::kMax) {
        result.faulted = true;
        result.message = path + ": nested deeper than " + std::to_string(JsonDepth::kMax) + " levels";
        return result;
    }
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object
    // either, so one test covers both.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (!j.is_object()) {
        result.faulted = true;
        result.message = path + ": not a JSON object";
        return result;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        (*values)[it.key()] = it.value();
    result.status = FetchStatus::Success;
    result.reason = FailureReason::None;
    const std::time_t now = std::time(nullptr);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    result.fetchTime = stamp;
    return result;
}

void FileRemoteConfig::Fetch(std::function<void(const FetchResult&)> done) {
    // The flag is shared with the pending work, so it can still be read after this object is gone;
    // finish tests it before touching members.
    std::shared_ptr<bool> alive = alive_;
    const std::string path = path_;
    auto work = [this, alive, path, done](Executor* executor) {
        auto values = std::make_shared<Values>();
        auto result = std::make_shared<FetchResult>(Read(path, values.get()));
        auto finish = [this, alive, values, result, done] {
            if (!*alive) return;
            // A failed fetch leaves the earlier values in place, and done still hears of it.
            if (result->status == FetchStatus::Success) fetched_ = *values;
            if (done) done(*result);
        };
        if (executor) {
            executor->PostToMain(finish);
        } else {
            finish();
        }
    };
    if (!executor_) {
        work(nullptr);
        return;
    }
    Executor* executor = executor_;
    executor_->Post([work, executor] { work(executor); });
}

void FileRemoteConfig::Activate(std::function<void()> done) {
    active_ = fetched_;
    if (done) done();
}

}  // namespace eng
