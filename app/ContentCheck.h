#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct ContentCheckResult {
    int files = 0;
    int failedFiles = 0;
    std::vector<std::string> problems;  // "kind asset: what is wrong", a line each
};

namespace eng {
class AssetLibrary;
}

// Loads every scene, prefab, data asset, skeleton, sound and setting of a
// content folder, and asks every component of every scene and prefab what
// its data leaves out; the start-up checks below are part of it.
ContentCheckResult CheckContent(const std::filesystem::path& root);

// The scenes of the build, in build-index order, from settings/build.json:
// only the key "scenes", each an existing scene file holding at least one
// object. Empty with *error naming the file otherwise.
std::vector<std::string> ReadBuildScenes(eng::AssetLibrary& assets, std::string* error);

// What must hold before the first frame, or the game would run on broken:
// the build list, settings/physics.json, settings/keys.json (known keys,
// known buttons), every font opening, every SVG well-formed. One line per
// problem, naming the file. The build list read on the way goes to *scenes.
std::vector<std::string> CheckStartupContent(eng::AssetLibrary& assets, std::vector<std::string>* scenes = nullptr);
