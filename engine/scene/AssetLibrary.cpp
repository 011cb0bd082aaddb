/*
 * Loads JSON assets from under a content root and keeps what was built from them: prefabs as
 * object trees, data assets as shared values, name lists as strings. Each kind is looked up in its
 * own cache before anything is read. ReadJson checks the asset path, takes the document from the
 * read-ahead if it has it, and otherwise reads the file through ReadJsonFile, which throws
 * LoadError when the file is missing, too large, too deep or malformed. Prefab loading can come
 * back into the library for nested prefabs, so the ones in progress are tracked.
 */
#include "engine/scene/AssetLibrary.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/JsonDepth.h"
#include "engine/scene/JsonReadAhead.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/AtomicFile.h"

namespace eng {

AssetLibrary::AssetLibrary(std::string contentRoot) : contentRoot_(std::move(contentRoot)) {}
AssetLibrary::~AssetLibrary() = default;

std::unordered_map<std::string, AssetLibrary::DataType>& AssetLibrary::DataTypes() {
    // Built on the first call, so the table is there for whoever asks first, even a static
    // initialiser in another source file.
    static std::unordered_map<std::string, DataType> types;
    return types;
}

bool AssetLibrary::IsSafeAssetPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    // The path is later handed to SDL as a C string, which would end at the null and name another
    // file than the one checked here.
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // The test is <= so that a trailing slash is caught: after "rooms/" start equals the size, and
    // one more pass finds an empty part. "rooms/hall" ends with start at 11, past its size of 10.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string AssetLibrary::PathOf(std::string_view assetPath, std::string_view extension) const {
    return contentRoot_ + "/" + std::string(assetPath) + std::string(extension);
}

bool AssetLibrary::Exists(std::string_view assetPath, std::string_view extension) const {
    if (!IsSafeAssetPath(assetPath)) return false;
    SDL_RWops* rw = SDL_RWFromFile(PathOf(assetPath, extension).c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

Json AssetLibrary::ReadJson(const std::string& assetPath, std::string_view extension) const {
    const std::string path = PathOf(assetPath, extension);
    // Comes before the read-ahead too, so both sources obey the same path rule.
    if (!IsSafeAssetPath(assetPath)) throw LoadError(path + ": not a path inside content/");
    if (readAhead_) {
        if (std::optional<Json> ahead = readAhead_->Take(path)) return std::move(*ahead);
    }
    return ReadJsonFile(path);
}

Json AssetLibrary::ReadJsonFile(const std::string& path) {
    if (const std::string problem = NotARegularFile(path); !problem.empty()) throw LoadError(problem);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) throw LoadError(path + ": missing file");
    std::string text;
    char buffer[16384];
    size_t got;
    // Stops soon after the limit is passed, so an oversized file is not read to its end; text
    // overshoots by at most one buffer. A file of exactly kMaxJsonBytes is accepted.
    while ((got = SDL_RWread(rw, buffer, 1, sizeof buffer)) > 0 && text.size() <= kMaxJsonBytes)
        text.append(buffer, got);
    SDL_RWclose(rw);
    if (text.size() > kMaxJsonBytes)
        throw LoadError(path + ": too large (more than " + std::to_string(kMaxJsonBytes) + " bytes)");
    // Measured on the raw text, so a file nested too deep is refused before any value tree is
    // built from it.
    if (JsonDepth::Of(text) > JsonDepth::kMax)
        throw LoadError(path + ": nested deeper than " + std::to_string(JsonDepth::kMax) + " levels");
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        // Parse again with exceptions on, only to learn where it broke.
        try {
            const Json reparsed = Json::parse(text);
            (void)reparsed;
        } catch (const Json::exception& e) {  // a syntax error, or a number past a double
            throw LoadError(path + ": not valid JSON (" + e.what() + ")");
        }
        throw LoadError(path + ": not valid JSON");
    }
    return j;
}

const GameObject& AssetLibrary::Prefab(const std::string& assetPath) {
    if (auto it = prefabs_.find(assetPath); it != prefabs_.end()) return *it->second;
    // A prefab enters the cache only once loaded, so a cycle shows up here: if a door holds a
    // handle that holds the door, the list is door, handle when door is asked for again.
    if (std::find(loadingPrefabs_.begin(), loadingPrefabs_.end(), assetPath) != loadingPrefabs_.end())
        throw LoadError(PathOf(assetPath, ".json") + ": the prefab contains itself");
    loadingPrefabs_.push_back(assetPath);
    std::unique_ptr<GameObject> root;
    try {
        root = SceneLoader::LoadPrefab(*this, assetPath);
    } catch (...) {
        // Without this a later attempt at the same prefab would be mistaken for a cycle.
        loadingPrefabs_.pop_back();
        throw;
    }
    loadingPrefabs_.pop_back();
    // The object stays where it is when its pointer moves into the map or the map grows, so the
    // reference remains good while the entry does.
    const GameObject& result = *root;
    prefabs_[assetPath] = std::move(root);
    return result;
}

// Without a type any registered kind is accepted. The value is kept as a pointer to void, so the
// type stored beside it is what a later request is checked against.
std::shared_ptr<const void> AssetLibrary::LoadData(const std::string& assetPath, std::optional<std::type_index> type) {
    if (auto it = data_.find(assetPath); it != data_.end()) {
        if (type && it->second.type != *type)
            throw LoadError(PathOf(assetPath, ".json") + ": data asset of another type");
        return it->second.value;
    }
    const Json j = ReadJson(assetPath, ".json");
    ReadContext ctx(PathOf(assetPath, ".json"), *this);
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) ctx.Fail("a data asset needs a \"type\" name");
    const std::string typeName = j["type"].get<std::string>();
    auto t = DataTypes().find(typeName);
    if (t == DataTypes().end()) ctx.Fail("unknown data asset type \"" + typeName + "\"");
    if (type && t->second.type != *type)
        ctx.Fail("data asset of type \"" + typeName + "\" is not the kind this field wants");
    ctx.SetComponent(typeName);
    std::shared_ptr<const void> value = t->second.read(j, ctx);
    ctx.ResolveRefs({});
    // Stored last, so an asset that fails to load leaves nothing behind and is read again next
    // time.
    data_[assetPath] = {t->second.type, value};
    return value;
}

const std::vector<std::string>& AssetLibrary::NameList(NamedList& list, const char* assetPath) {
    if (list.loaded) return list.names;
    // Set before reading, so a bad file throws on the first call only; later calls return the
    // names gathered up to the failure, perhaps none.
    list.loaded = true;
    const Json j = ReadJson(assetPath, ".json");
    if (!j.is_array()) throw LoadError(PathOf(assetPath, ".json") + ": expected a list of names");
    for (const Json& name : j) {
        if (!name.is_string()) throw LoadError(PathOf(assetPath, ".json") + ": names must be strings");
        list.names.push_back(name.get<std::string>());
    }
    return list.names;
}

// The index is the name's position in the file, so reordering the file changes it. The first of
// two equal names wins, and -1 means absent.
int AssetLibrary::IndexIn(NamedList& list, const char* assetPath, const std::string& name) {
    const auto& names = NameList(list, assetPath);
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return int(i);
    }
    return -1;
}

}  // namespace eng
