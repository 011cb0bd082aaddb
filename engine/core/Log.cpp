/*
 * All calls share one state behind one mutex. The three level calls go through Write, which takes
 * the lock, stores the line with Keep and then echoes it, so stderr and the kept lines have the
 * same order. The level appears on stderr only.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace eng {
namespace {

struct Entry {
    std::string line;
    std::size_t repeats = 1;
};

struct LogState {
    std::mutex mutex;
    std::deque<Entry> entries;
    std::size_t dropped = 0;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so logging also works while other static objects are being constructed;
    // the language makes this first use thread-safe.
    static LogState state;
    return state;
}

// The caller must hold the mutex. Only the newest entry is compared, so A, B, A takes three
// entries.
void Keep(LogState& state, std::string_view line) {
    if (!state.entries.empty() && state.entries.back().line == line) {
        ++state.entries.back().repeats;
        return;
    }
    // Room is made before adding, so the size never passes kMaxKept. An entry with repeats counts
    // once as dropped.
    if (state.entries.size() == Log::kMaxKept) {
        state.entries.pop_front();
        ++state.dropped;
    }
    state.entries.push_back({std::string(line)});
}

void Write(const char* level, std::string_view line) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    Keep(state, line);
    // A string_view need not end in a zero, so its length is passed along.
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

// Returns copies, so the caller can read them without the lock.
std::vector<std::string> Log::Lines() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    std::vector<std::string> lines;
    lines.reserve(state.entries.size());
    for (const Entry& entry : state.entries) {
        if (entry.repeats == 1) {
            lines.push_back(entry.line);
        } else {
            lines.push_back(entry.line + " (repeated " + std::to_string(entry.repeats) + " times)");
        }
    }
    return lines;
}

std::size_t Log::Dropped() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.dropped;
}

// The echo setting survives a clear.
void Log::Clear() {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.entries.clear();
    state.dropped = 0;
}

void Log::SetEcho(bool echo) {
    LogState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.echo = echo;
}

}  // namespace eng
