// The scene and prefab loader, with every game component registered: any
// file loads or stops with a LoadError, and a loaded tree can be copied.
#include <cstdint>
#include <string_view>

#include "FuzzContent.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzContent content;
    static const bool registered = (RegisterGameTypes(), true);
    (void)registered;
    content.Write(std::string_view(reinterpret_cast<const char*>(data), size));
    eng::AssetLibrary assets(content.Root());
    try {
        for (const auto& root : eng::SceneLoader::LoadSceneRoots(assets, "fuzz/input"))
            eng::SceneLoader::CloneTree(*root);
    } catch (const eng::LoadError&) {
    }
    try {
        eng::SceneLoader::CloneTree(*eng::SceneLoader::LoadPrefab(assets, "fuzz/input"));
    } catch (const eng::LoadError&) {
    }
    eng::Log::Clear();
    return 0;
}
