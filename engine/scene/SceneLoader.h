#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/FieldIO.h"
#include "engine/scene/GameObject.h"

namespace eng {

class AssetLibrary;

// Builds object trees from scene data, and copies trees for Instantiate.
// Trees come out detached (templates); the caller puts them in a scene.
class SceneLoader {
public:
    // {"objects": [...]} from content/<assetPath>.json. Throws LoadError.
    static std::vector<std::unique_ptr<GameObject>> LoadSceneRoots(AssetLibrary& assets, const std::string& assetPath);
    // One object tree from content/<assetPath>.json. Throws LoadError.
    static std::unique_ptr<GameObject> LoadPrefab(AssetLibrary& assets, const std::string& assetPath);

    static std::unique_ptr<GameObject> CloneTree(const GameObject& original);

private:
    static std::unique_ptr<GameObject> BuildObject(const Json& j, ReadContext& ctx);
};

}  // namespace eng
