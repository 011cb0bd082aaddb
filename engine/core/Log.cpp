#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {

struct LogState {
    std::vector<std::string> lines;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(const char* level, std::string_view line) {
    LogState& state = State();
    state.lines.emplace_back(line);
    if (state.echo) std::fprintf(stderr, "[%s] %.*s\n", level, int(line.size()), line.data());
}

}  // namespace

void Log::Info(std::string_view line) {
    Write("info", line);
}
void Log::Warn(std::string_view line) {
    Write("warn", line);
}
void Log::Error(std::string_view line) {
    Write("error", line);
}
const std::vector<std::string>& Log::Lines() {
    return State().lines;
}
void Log::Clear() {
    State().lines.clear();
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}

}  // namespace eng
