/*
 * Maps lifecycle values to their script spellings and back by scanning one shared table, so both
 * directions agree; an unlisted name gives nullopt and a value with no entry gives "?".
 */
#include "engine/input/AppLifecycle.h"

namespace eng {
namespace {
constexpr std::pair<const char*, AppLifecycle> kNames[] = {
    {"focus-lost", AppLifecycle::FocusLost},
    {"focus-gained", AppLifecycle::FocusGained},
    {"background", AppLifecycle::Background},
    {"foreground", AppLifecycle::Foreground},
};
}  // namespace

std::optional<AppLifecycle> AppLifecycleFromName(std::string_view name) {
    for (const auto& [text, event] : kNames) {
        if (name == text) return event;
    }
    return std::nullopt;
}

const char* AppLifecycleName(AppLifecycle event) {
    for (const auto& [text, e] : kNames) {
        if (e == event) return text;
    }
    return "?";
}

}  // namespace eng
