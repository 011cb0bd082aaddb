#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class AssetLibrary;

// Thrown inside the loader only; the loader turns it into one message.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the loader knows while it reads a file: where it is (for messages),
// where the content lives, and the references still to resolve.
class ReadContext {
public:
    ReadContext(std::string file, AssetLibrary& assets) : file_(std::move(file)), assets_(assets) {}

    const std::string& file() const { return file_; }
    AssetLibrary& assets() { return assets_; }

    // Resolver returns an empty string on success, else what is wrong.
    using Resolver = std::function<std::string(GameObject& target)>;
    void DeferRef(std::string path, Resolver resolver);

    // Objects nest at most this deep in one file, so building them cannot run
    // out of stack.
    static constexpr size_t kMaxObjectDepth = 64;

    // Location for messages: object path, component, field.
    void PushObject(const std::string& name);
    void PopObject() { objectPath_.pop_back(); }
    void SetComponent(std::string type) { component_ = std::move(type); }
    void PushField(std::string field) { fields_.push_back(std::move(field)); }
    void PopField() { fields_.pop_back(); }
    GameObject* currentObject = nullptr;

    [[noreturn]] void Fail(const std::string& what) const;
    std::string Where() const;

    // Resolves every deferred reference against the tree just built.
    void ResolveRefs(std::vector<GameObject*> fileRoots);

private:
    struct Pending {
        std::string path;
        Resolver resolver;
        GameObject* from;
        std::string where;
    };
    std::string file_;
    AssetLibrary& assets_;
    std::vector<std::string> objectPath_;
    std::string component_;
    std::vector<std::string> fields_;
    std::vector<Pending> pending_;
};

}  // namespace eng
