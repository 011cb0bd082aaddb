#include "app/ContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/anim/SkeletonLoader.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

namespace {

// Each component's own check of what its data leaves out, by object path.
void CheckTree(const eng::GameObject& object, const std::string& path, std::vector<std::string>& problems) {
    for (const auto& component : object.components()) {
        const std::string missing = component->MissingContent();
        if (!missing.empty())
            problems.push_back(path + ": " + (component->type() ? component->type()->name : "?") + ": " + missing);
    }
    for (const auto& child : object.children())
        CheckTree(*child, path + "/" + child->name, problems);
}

std::string AssetPathOf(const std::filesystem::path& file, const std::filesystem::path& root) {
    std::string relative = std::filesystem::relative(file, root).generic_string();
    return relative.substr(0, relative.size() - file.extension().string().size());
}

}  // namespace

ContentCheckResult CheckContent(const std::filesystem::path& root) {
    RegisterGameTypes();
    eng::Log::SetEcho(false);
    eng::RuntimeConfig config;
    config.contentRoot = root.string();
    config.fixedStep = true;
    eng::Runtime runtime(config);
    eng::AssetLibrary& assets = runtime.assets();

    ContentCheckResult result;
    auto check = [&](const std::string& kind, const std::string& assetPath, auto&& load) {
        ++result.files;
        try {
            std::vector<std::string> problems;
            load(problems);
            if (!problems.empty()) ++result.failedFiles;
            for (const auto& problem : problems)
                result.problems.push_back(kind + " " + assetPath + ": " + problem);
        } catch (const eng::LoadError& e) {
            ++result.failedFiles;
            result.problems.push_back(kind + " " + assetPath + ": " + e.what());
        }
    };
    std::vector<std::filesystem::path> files;  // sorted, so that reports read the same on every machine
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string assetPath = AssetPathOf(file, root);
        if (assetPath.rfind("prefabs/", 0) == 0) {
            check("prefab", assetPath, [&](auto& problems) {
                const eng::GameObject& prefab = assets.Prefab(assetPath);
                CheckTree(prefab, prefab.name, problems);
            });
        } else if (assetPath.rfind("scenes/", 0) == 0) {
            check("scene", assetPath, [&](auto& problems) {
                for (const auto& object : eng::SceneLoader::LoadSceneRoots(assets, assetPath))
                    CheckTree(*object, object->name, problems);
            });
        } else if (assetPath.rfind("data/", 0) == 0 || assetPath.rfind("particles/", 0) == 0) {
            check("data", assetPath, [&](auto&) { assets.CheckData(assetPath); });
        } else if (assetPath.rfind("skeletons/", 0) == 0) {
            check("skeleton", assetPath, [&](auto&) { eng::SkeletonLoader::Load(assets, assetPath); });
        } else if (assetPath.rfind("sounds/", 0) == 0) {
            check("sound", assetPath, [&](auto&) { eng::AudioClipLibrary::Load(assets, assetPath); });
        } else if (assetPath == "settings/physics") {
            check("settings", assetPath, [&](auto&) { eng::LayerMatrix::Load(assets); });
        } else if (assetPath.rfind("settings/", 0) == 0) {
            check("settings", assetPath, [&](auto&) { assets.ReadJson(assetPath, ".json"); });
        }
    }
    return result;
}
