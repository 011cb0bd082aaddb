/*
 * Turns events and user properties into single JSON lines and appends them to a file, through the
 * executor when there is one and within the call otherwise. The work carries copies of the path
 * and the shared flag rather than `this`, so it may outlive the object; the executor has to
 * outlive the work.
 */
#include <SDL.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/AnalyticsSink.h"
#include "engine/services/Executor.h"

namespace eng {
namespace {

bool AppendLine(const std::string& path, const std::string& line, std::string* error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "ab");
    if (!file) {
        *error = SDL_GetError();
        return false;
    }
    const bool written = SDL_RWwrite(file, line.data(), 1, line.size()) == line.size();
    if (!written) *error = SDL_GetError();
    // The close comes first in the test so that it happens after a failed write too, and its own
    // failure counts.
    return SDL_RWclose(file) == 0 && written;
}

}  // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::string path, Executor* executor)
    : path_(std::move(path)), executor_(executor) {}

JsonLinesAnalytics::~JsonLinesAnalytics() = default;

void JsonLinesAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters)
        params[key] = value;
    // dump escapes line breaks inside strings, so the one added here ends the record:
    // {"event":"win","params":{"level":"3"}}.
    Append(nlohmann::json{{"event", name}, {"params", params}}.dump() + "\n");
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Append(nlohmann::json{{"userProperty", name}, {"value", value}}.dump() + "\n");
}

void JsonLinesAnalytics::Append(std::string line) {
    const std::string path = path_;
    std::shared_ptr<bool> reported = reported_;
    Executor* executor = executor_;
    auto work = [path, line = std::move(line), reported, executor] {
        std::string error;
        if (AppendLine(path, line, &error)) return;
        auto report = [reported, path, error] {
            // Runs where PostToMain delivers it, so the flag needs no lock. Later lines are still
            // tried after a failure.
            if (*reported) return;
            *reported = true;
            Log::Error(path + ": cannot write analytics (" + error + "); events are dropped");
        };
        if (executor) {
            executor->PostToMain(report);
        } else {
            report();
        }
    };
    if (executor_) {
        executor_->Post(std::move(work));
    } else {
        work();
    }
}

}  // namespace eng
