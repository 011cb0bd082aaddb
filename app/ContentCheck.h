#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct ContentCheckResult {
    int files = 0;
    int failedFiles = 0;
    std::vector<std::string> problems;  // "kind asset: what is wrong", a line each
};

// Loads every scene, prefab, data asset, skeleton, sound and setting of a
// content folder, and asks every component of every scene and prefab what
// its data leaves out.
ContentCheckResult CheckContent(const std::filesystem::path& root);
