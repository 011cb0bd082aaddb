/*
 * Checks a content folder at two depths. The start-up check reads the build list and the layer
 * matrix, then goes through the key mapping, fonts and SVG art. The full check sends the .json
 * files through the engine's own loaders, chosen by top folder, and then runs the start-up check
 * too. Problems gather as text lines in vectors handed down by reference, and a LoadError is
 * caught close to the asset that raised it, so one bad file does not hide the next. File lists are
 * sorted before use, which keeps reports in a stable order.
 */
#include "app/ContentCheck.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#if !defined(__EMSCRIPTEN__)
#include <thread>
#endif

#include "engine/anim/SkeletonLoader.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/render/SvgWellFormed.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/AtomicFile.h"
#include "game/GameTypes.h"
#include "game/ui/PressNames.h"

namespace {

// Each component's own check of what its data leaves out, by object path.
void CheckTree(const eng::GameObject& object, const std::string& path, std::vector<std::string>& problems) {
    for (const auto& component : object.components()) {
        // An empty answer means nothing is missing; any text becomes one problem line.
        const std::string missing = component->MissingContent();
        if (!missing.empty())
            problems.push_back(path + ": " + (component->type() ? component->type()->name : "?") + ": " + missing);
    }
    // The path grows by a name at each level: a child Lamp of the root Room is reported as
    // "Room/Lamp: ...".
    for (const auto& child : object.children())
        CheckTree(*child, path + "/" + child->name, problems);
}

// The path under the root, without its extension: root/scenes/menu.json gives "scenes/menu".
// generic_string writes forward slashes on every platform, which the folder prefixes tested in
// CheckContent rely on.
std::string AssetPathOf(const std::filesystem::path& file, const std::filesystem::path& root) {
    std::string relative = std::filesystem::relative(file, root).generic_string();
    return relative.substr(0, relative.size() - file.extension().string().size());
}

bool IsPressName(const std::string& name) {
    return std::find(std::begin(PressNames::kAll), std::end(PressNames::kAll), name) != std::end(PressNames::kAll);
}

// A file that cannot be read, or is not an object, ends the check with a single problem; after
// that each bad entry adds a line of its own and the loop goes on.
void CheckKeys(eng::AssetLibrary& assets, std::vector<std::string>& problems) {
    const char* asset = "settings/keys";
    if (!assets.Exists(asset, ".json")) return;  // no keyboard mapping is allowed
    const std::string file = assets.PathOf(asset, ".json");
    eng::Json j;
    try {
        j = assets.ReadJson(asset, ".json");
    } catch (const eng::LoadError& e) {
        problems.push_back(e.what());
        return;
    }
    if (!j.is_object()) {
        problems.push_back(file + ": expected {\"KeyName\": \"buttonName\", ...}, found " + eng::JsonKind(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        // An entry gets one line at most, the unknown key coming first. The string test must stay
        // ahead of get, which throws on another kind of value, and not as a LoadError.
        if (SDL_GetScancodeFromName(it.key().c_str()) == SDL_SCANCODE_UNKNOWN)
            problems.push_back(file + ": unknown key name \"" + it.key() + "\"");
        else if (!it->is_string() || !IsPressName(it->get<std::string>()))
            problems.push_back(file + ": key \"" + it.key() + "\" names no button (" + it->dump() + ")");
    }
}

// Every file of content/<folder> with one of the extensions, sorted. Where
// the folder cannot be listed (inside a phone's package) there is none.
std::vector<std::string> FilesIn(const std::string& folder, std::initializer_list<const char*> extensions) {
    std::vector<std::string> files;
    std::error_code error;
    // The error_code overloads end the loop where the plain ones would throw, so a folder that is
    // not there gives an empty list. After a failure part way, the files found so far are kept.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string extension = it->path().extension().string();
        // Extensions are compared exactly, with their dot and in the same case.
        for (const char* wanted : extensions) {
            if (extension == wanted && it->is_regular_file()) files.push_back(it->path().string());
        }
    }
    // Directory order is unspecified and differs between machines.
    std::sort(files.begin(), files.end());
    return files;
}

void CheckFonts(const std::string& root, std::vector<std::string>& problems) {
    // TTF_Init is called only when SDL_ttf is not running yet, since each successful call adds to
    // its start count.
    const bool started = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!started) return;
    for (const std::string& file : FilesIn(root + "/fonts", {".ttf", ".otf"})) {
        // The size only serves to open the file; nothing is drawn with it.
        TTF_Font* font = TTF_OpenFont(file.c_str(), 12);
        if (!font) {
            problems.push_back(file + ": not a font that opens (" + SDL_GetError() + ")");
            continue;
        }
        TTF_CloseFont(font);
    }
}

// What is wrong with one SVG file; empty when nothing is.
std::string SvgProblem(const std::string& file) {
    // 8 * 1024 * 1024 = 8,388,608 bytes, the limit handed to the read.
    constexpr std::size_t kMaxSvgBytes = 8 * 1024 * 1024;
    const eng::FileRead read = eng::ReadFile(file, kMaxSvgBytes);
    if (!read.bytes) return read.error;
    if (const std::string problem = eng::SvgWellFormed::Problem(*read.bytes); !problem.empty())
        return file + ": not a well-formed SVG: " + problem;
    return {};
}

// The files are read side by side (a few MB of art on the way to the first
// frame); the problems come out in file order all the same.
void CheckSvgs(const std::string& root, std::vector<std::string>& problems) {
    const std::vector<std::string> files = FilesIn(root + "/sprites", {".svg"});
    // One slot for each file, made before any thread starts: a thread writes only the slots of its
    // own indices, so no lock is needed and the order of the files survives.
    std::vector<std::string> found(files.size());
    // Takes every step-th file from first on. With three helpers the step is 4: this thread takes
    // 0, 4, 8 and the helpers take 1, 5, 9, then 2, 6, 10, then 3, 7, 11, so each file is checked
    // exactly once.
    auto checkEvery = [&](size_t first, size_t step) {
        for (size_t i = first; i < files.size(); i += step)
            found[i] = SvgProblem(files[i]);
    };
#if defined(__EMSCRIPTEN__)
    // A step of 1 covers all the files on the calling thread.
    checkEvery(0, 1);
#else
    // hardware_concurrency may answer 0; then there are no helpers and the call below, with a step
    // of 1, does all the work.
    const size_t helpers = std::min<size_t>(3, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (size_t t = 0; t < helpers; ++t)
        threads.emplace_back(checkEvery, t + 1, helpers + 1);
    checkEvery(0, helpers + 1);
    // The threads hold references to files and found, so they must be joined before the results
    // are read and before either goes out of scope.
    for (std::thread& thread : threads)
        thread.join();
#endif
    for (std::string& problem : found) {
        if (!problem.empty()) problems.push_back(std::move(problem));
    }
}

}  // namespace

// Stops at the first fault and returns an empty list with the reason in *error. A good list is
// never empty, as an empty "scenes" array is refused, so callers can take emptiness as failure.
std::vector<std::string> ReadBuildScenes(eng::AssetLibrary& assets, std::string* error) {
    const char* asset = "settings/build";
    const std::string file = assets.PathOf(asset, ".json");
    std::vector<std::string> scenes;
    try {
        const eng::Json j = assets.ReadJson(asset, ".json");
        // The order of the tests matters: on a const object, reading a key that is not there is
        // undefined, so contains comes before the first use of "scenes".
        if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array() || j["scenes"].empty()) {
            *error = file + ": expected {\"scenes\": [\"scenes/...\", ...]}";
            return {};
        }
        // Any other key is refused, so a misspelt one is not silently ignored.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() != "scenes") {
                *error = file + ": unknown key \"" + it.key() + "\"";
                return {};
            }
        }
        for (const auto& s : j["scenes"]) {
            // The path is checked before it is used to open a file.
            if (!s.is_string() || !eng::AssetLibrary::IsSafeAssetPath(s.get<std::string>())) {
                *error = file + ": scene entries must be paths inside content/";
                return {};
            }
            const std::string scene = s.get<std::string>();
            // The scene is read only for its shape here; its objects are not built.
            const eng::Json sceneJson = assets.ReadJson(scene, ".json");
            if (!sceneJson.is_object() || !sceneJson.contains("objects") || !sceneJson["objects"].is_array() ||
                sceneJson["objects"].empty()) {
                *error = assets.PathOf(scene, ".json") + ": the scene holds no objects (listed in " + file + ")";
                return {};
            }
            scenes.push_back(scene);
        }
    } catch (const eng::LoadError& e) {
        *error = std::string(e.what()) + " (listed in " + file + ")";
        // Scenes already accepted are dropped too, so no partial list gets out.
        return {};
    }
    return scenes;
}

std::vector<std::string> CheckStartupContent(eng::AssetLibrary& assets, std::vector<std::string>* scenes) {
    std::vector<std::string> problems;
    std::string error;
    std::vector<std::string> read = ReadBuildScenes(assets, &error);
    // Must be asked before the move below, which may leave the list empty. On failure *scenes
    // receives an empty list.
    if (read.empty()) problems.push_back(error);
    if (scenes) *scenes = std::move(read);
    // The loaded matrix is not kept; only a LoadError matters here.
    try {
        eng::LayerMatrix::Load(assets);
    } catch (const eng::LoadError& e) {
        problems.push_back(e.what());
    }
    CheckKeys(assets, problems);
    CheckFonts(assets.contentRoot(), problems);
    CheckSvgs(assets.contentRoot(), problems);
    return problems;
}

ContentCheckResult CheckContent(const std::filesystem::path& root) {
    RegisterGameTypes();
    eng::Log::SetEcho(false);
    eng::RuntimeConfig config;
    config.contentRoot = root.string();
    config.fixedStep = true;
    eng::Runtime runtime(config);
    eng::AssetLibrary& assets = runtime.assets();

    ContentCheckResult result;
    // Counts the file once, and counts it as failed once however many lines it yields: a scene
    // with three problems adds three lines but one failed file. A LoadError becomes the file's
    // only line; other exceptions pass through.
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
        // rfind from position 0 can match only at the very start, so "old/prefabs/x" is no prefab.
        // A file under none of these folders is neither loaded nor counted.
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
            // Here and in the branches below loading is the whole check: the problem list stays
            // empty and a failure arrives as a LoadError.
            check("data", assetPath, [&](auto&) { assets.CheckData(assetPath); });
        } else if (assetPath.rfind("skeletons/", 0) == 0) {
            check("skeleton", assetPath, [&](auto&) { eng::SkeletonLoader::Load(assets, assetPath); });
        } else if (assetPath.rfind("sounds/", 0) == 0) {
            check("sound", assetPath, [&](auto&) { eng::AudioClipLibrary::Load(assets, assetPath); });
        } else if (assetPath.rfind("settings/", 0) == 0) {
            // Only asks that the JSON can be read; what the build list and the key mapping must
            // hold is tested by the start-up checks below.
            check("settings", assetPath, [&](auto&) { assets.ReadJson(assetPath, ".json"); });
        }
    }
    for (const std::string& problem : CheckStartupContent(assets)) {
        ++result.failedFiles;
        result.problems.push_back("start-up " + problem);
    }
    return result;
}
