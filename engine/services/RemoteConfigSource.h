#pragma once
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

class Executor;

// A remote-configuration service: fetch, then activate the fetched values.
// Only keys the source supplied are ever handed back.
class RemoteConfigSource {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Error, Throttled, Invalid };
    struct FetchResult {
        bool faulted = false;
        bool cancelled = false;
        FetchStatus status = FetchStatus::Failure;
        FailureReason reason = FailureReason::Error;
        std::string fetchTime;  // text
        std::string message;    // why it failed
    };
    using Values = std::map<std::string, nlohmann::json>;

    virtual ~RemoteConfigSource() = default;
    virtual void SetDefaults(Values defaults) = 0;
    // The callback runs on the main thread.
    virtual void Fetch(std::function<void(const FetchResult&)> done) = 0;
    // Makes the fetched values the active ones; the callback runs on the main thread.
    virtual void Activate(std::function<void()> done) = 0;
    // The active values the source itself supplied (defaults excluded).
    virtual const Values& Supplied() const = 0;
};

// Remote configuration read from a JSON object file (remote_config.json in
// the data folder). A missing file is a failed fetch; so is one that is not
// a JSON object (the message says what is wrong). The file is read off the
// frame on the executor.
class FileRemoteConfig : public RemoteConfigSource {
public:
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr size_t kMaxBytes = 64 * 1024;

    FileRemoteConfig(std::string path, Executor* executor);
    ~FileRemoteConfig() override;

    void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }
    void Fetch(std::function<void(const FetchResult&)> done) override;
    void Activate(std::function<void()> done) override;
    const Values& Supplied() const override { return active_; }
    const Values& defaults() const { return defaults_; }

    // The file's text to a result and its values (exposed for tests).
    static FetchResult Read(const std::string& path, Values* values);

private:
    std::string path_;
    Executor* executor_;
    Values defaults_;
    Values fetched_;
    Values active_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace eng
