// Loads every scene, prefab and data asset under content/ and reports the
// first problem of each file. Exit status 0 when all load, 1 otherwise.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/input/InputScript.h"
#include "engine/physics/LayerMatrix.h"
#include "game/GameTypes.h"

namespace {

std::string AssetPathOf(const std::filesystem::path& file, const std::filesystem::path& root) {
    std::string relative = std::filesystem::relative(file, root).generic_string();
    return relative.substr(0, relative.size() - file.extension().string().size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: validate_content CONTENT_DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    RegisterGameTypes();
    eng::Log::SetEcho(false);
    eng::RuntimeConfig config;
    config.contentRoot = root.string();
    config.fixedStep = true;
    eng::Runtime runtime(config);
    eng::AssetLibrary& assets = runtime.assets();

    int files = 0, failures = 0;
    auto check = [&](const std::string& kind, const std::string& assetPath, auto&& load) {
        ++files;
        try {
            load();
        } catch (const eng::LoadError& e) {
            ++failures;
            std::fprintf(stderr, "%s %s: %s\n", kind.c_str(), assetPath.c_str(), e.what());
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string assetPath = AssetPathOf(entry.path(), root);
        if (assetPath.rfind("prefabs/", 0) == 0) {
            check("prefab", assetPath, [&] { assets.Prefab(assetPath); });
        } else if (assetPath.rfind("scenes/", 0) == 0) {
            check("scene", assetPath, [&] { eng::SceneLoader::LoadSceneRoots(assets, assetPath); });
        } else if (assetPath.rfind("data/", 0) == 0 || assetPath.rfind("particles/", 0) == 0) {
            check("data", assetPath, [&] { assets.CheckData(assetPath); });
        } else if (assetPath.rfind("skeletons/", 0) == 0) {
            check("skeleton", assetPath, [&] { eng::SkeletonLoader::Load(assets, assetPath); });
        } else if (assetPath.rfind("sounds/", 0) == 0) {
            check("sound", assetPath, [&] { eng::AudioClipLibrary::Load(assets, assetPath); });
        } else if (assetPath == "settings/physics") {
            check("settings", assetPath, [&] { eng::LayerMatrix::Load(assets); });
        } else if (assetPath.rfind("settings/", 0) == 0) {
            check("settings", assetPath, [&] { assets.ReadJson(assetPath, ".json"); });
        }
    }
    std::printf("content: %d files checked, %d with problems\n", files, failures);
    return failures == 0 ? 0 : 1;
}
