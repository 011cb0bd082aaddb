/*
 * Builds an ordered list of places for the content folder and probes each for settings/build.json.
 * The build tree's path always closes the list, so it is never empty and its last entry can serve
 * as the fallback.
 */
#include "app/ContentLocation.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> ContentCandidates(const std::string& executableDir, const std::string& buildTreeContent) {
    std::vector<std::string> candidates;
    if (!executableDir.empty()) {
        const std::filesystem::path base(executableDir);
        candidates.push_back((base / "content").lexically_normal().string());
        // Normalising works on the text alone: "/opt/game/bin/" gives
        // "/opt/game/share/rooms/content".
        candidates.push_back((base / ".." / "share" / "rooms" / "content").lexically_normal().string());
    }
    candidates.push_back(buildTreeContent);
    return candidates;
}

std::string FindContentDir(const std::string& executableDir, const std::string& buildTreeContent) {
    const std::vector<std::string> candidates = ContentCandidates(executableDir, buildTreeContent);
    for (const std::string& dir : candidates) {
        std::error_code ec;
        // With an error_code, a place that cannot be examined counts as not found and the search
        // goes on.
        if (std::filesystem::is_regular_file(std::filesystem::path(dir) / "settings" / "build.json", ec)) return dir;
    }
    return candidates.back();
}
