#pragma once
#include <optional>
#include <string_view>

namespace eng {

// What the platform says about the game being away or back.
enum class AppLifecycle { FocusLost, FocusGained, Background, Foreground };

// "focus-lost", "focus-gained", "background", "foreground".
std::optional<AppLifecycle> AppLifecycleFromName(std::string_view name);
const char* AppLifecycleName(AppLifecycle event);

}  // namespace eng
