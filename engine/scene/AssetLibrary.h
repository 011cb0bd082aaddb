#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/FieldIO.h"
#include "engine/scene/GameObject.h"

namespace eng {

class JsonReadAhead;

// Loads and keeps what content/ holds: prefab templates (inactive trees),
// data assets and the checks of other asset files. Everything is loaded once
// and lives as long as the library.
class AssetLibrary {
public:
    explicit AssetLibrary(std::string contentRoot);
    ~AssetLibrary();

    const std::string& contentRoot() const { return contentRoot_; }
    // Full path of an asset named by its path under content/ plus extension.
    std::string PathOf(std::string_view assetPath, std::string_view extension) const;
    bool Exists(std::string_view assetPath, std::string_view extension) const;

    // A prefab template, loaded on first use; throws LoadError with the message.
    const GameObject& Prefab(const std::string& assetPath);
    // A data asset: {"type": "GameData", ...fields}. Throws LoadError.
    template <class T>
    std::shared_ptr<const T> Data(const std::string& assetPath);

    // Loads a data asset whatever its type (the validator's use). Throws LoadError.
    void CheckData(const std::string& assetPath) { LoadData(assetPath, std::nullopt); }

    // Data asset types register their reader once, by type name.
    template <class T>
    static void RegisterDataType(const std::string& typeName);

    // The largest content JSON file read; the biggest scene is a few hundred KiB.
    static constexpr std::size_t kMaxJsonBytes = 16 * 1024 * 1024;

    // Reads a whole JSON file under content/ (a regular file, within the size
    // and nesting caps); throws LoadError naming the file.
    Json ReadJson(const std::string& assetPath, std::string_view extension) const;
    // The same for a full path, without the asset-path check (any thread).
    static Json ReadJsonFile(const std::string& path);
    // Documents read ahead are taken from here first; nullptr for none. It
    // must outlive its use here.
    void SetReadAhead(JsonReadAhead* readAhead) { readAhead_ = readAhead; }

    // Layer names come from content/settings/layers.json, sorting layers
    // from content/settings/sorting_layers.json; -1 if unknown.
    int LayerIndex(const std::string& name) { return IndexIn(layers_, "settings/layers", name); }
    int SortingLayerIndex(const std::string& name) { return IndexIn(sortingLayers_, "settings/sorting_layers", name); }
    const std::vector<std::string>& LayerNames() { return NameList(layers_, "settings/layers"); }
    const std::vector<std::string>& SortingLayerNames() { return NameList(sortingLayers_, "settings/sorting_layers"); }

    // A plain-name check for asset paths taken from data: no "..", no absolute paths.
    static bool IsSafeAssetPath(std::string_view assetPath);

private:
    struct DataEntry {
        std::type_index type = typeid(void);
        std::shared_ptr<const void> value;
    };
    struct DataType {
        std::type_index type = typeid(void);
        std::function<std::shared_ptr<const void>(const Json&, ReadContext&)> read;
    };
    static std::unordered_map<std::string, DataType>& DataTypes();
    std::shared_ptr<const void> LoadData(const std::string& assetPath, std::optional<std::type_index> type);

    std::string contentRoot_;
    std::unordered_map<std::string, std::unique_ptr<GameObject>> prefabs_;
    std::vector<std::string> loadingPrefabs_;  // to refuse a prefab that contains itself
    std::unordered_map<std::string, DataEntry> data_;
    struct NamedList {
        std::vector<std::string> names;
        bool loaded = false;
    };
    const std::vector<std::string>& NameList(NamedList& list, const char* assetPath);
    int IndexIn(NamedList& list, const char* assetPath, const std::string& name);
    NamedList layers_;
    NamedList sortingLayers_;
    JsonReadAhead* readAhead_ = nullptr;
};

template <class T>
void AssetLibrary::RegisterDataType(const std::string& typeName) {
    DataTypes()[typeName] = DataType{typeid(T), [](const Json& j, ReadContext& ctx) -> std::shared_ptr<const void> {
                                         auto value = std::make_shared<T>();
                                         ReadFields(j, *value, ctx, {"type"});
                                         return value;
                                     }};
}

template <class T>
std::shared_ptr<const T> AssetLibrary::Data(const std::string& assetPath) {
    return std::static_pointer_cast<const T>(LoadData(assetPath, typeid(T)));
}

// A field naming a prefab: "rooms/hall_a" is content/prefabs/rooms/hall_a.json,
// whose root must carry a T.
template <class T>
class Template {
public:
    const GameObject* object() const { return root_; }
    const T* component() const { return root_ ? root_->GetComponent<T>() : nullptr; }
    const std::string& path() const { return path_; }
    explicit operator bool() const { return root_ != nullptr; }

    void Set(const GameObject* root, std::string path) {
        root_ = root;
        path_ = std::move(path);
    }

private:
    const GameObject* root_ = nullptr;
    std::string path_;
};

// A field naming a data asset: "data/game_data" is content/data/game_data.json.
template <class T>
class DataAsset {
public:
    const T* get() const { return value_.get(); }
    const T* operator->() const { return value_.get(); }
    explicit operator bool() const { return value_ != nullptr; }
    const std::string& path() const { return path_; }
    void Set(std::shared_ptr<const T> value, std::string path) {
        value_ = std::move(value);
        path_ = std::move(path);
    }

private:
    std::shared_ptr<const T> value_;
    std::string path_;
};

std::string ReadAssetPath(const Json& j, ReadContext& ctx);

template <class T>
struct FieldIO<Template<T>> {
    static void Read(const Json& j, Template<T>& out, ReadContext& ctx) {
        out.Set(nullptr, {});
        if (j.is_null()) return;
        const std::string path = ReadAssetPath(j, ctx);
        const GameObject& root = ctx.assets().Prefab("prefabs/" + path);
        if (!root.GetComponent<T>())
            ctx.Fail("prefab \"" + path + "\" has no component of the wanted type on its root");
        out.Set(&root, path);
    }
};

template <class T>
struct FieldIO<DataAsset<T>> {
    static void Read(const Json& j, DataAsset<T>& out, ReadContext& ctx) {
        out.Set(nullptr, {});
        if (j.is_null()) return;
        const std::string path = ReadAssetPath(j, ctx);
        out.Set(ctx.assets().Data<T>(path), path);
    }
};

}  // namespace eng
