#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

class Executor;

// An analytics service: events with text parameters, and user properties.
class AnalyticsSink {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    virtual ~AnalyticsSink() = default;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// Analytics kept on the device: one JSON object a line appended to a file
// (analytics.jsonl in the data folder), written off the frame. A file that
// cannot be written is reported once; the game plays on.
class JsonLinesAnalytics : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    JsonLinesAnalytics(std::string path, Executor* executor);
    ~JsonLinesAnalytics() override;

    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    void Append(std::string line);

    std::string path_;
    Executor* executor_;
    std::shared_ptr<bool> reported_ = std::make_shared<bool>(false);
};

}  // namespace eng
