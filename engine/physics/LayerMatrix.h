#pragma once
#include <cstdint>

namespace eng {

class AssetLibrary;

// Which pairs of layers take part in trigger contacts with each other. Every
// pair does unless content/settings/physics.json lists it under "ignore":
//   {"ignore": [["Player", "Monster"], ["Trigger", "Trigger"]]}
// with layer names from settings/layers.json.
class LayerMatrix {
public:
    static constexpr int kLayerCount = 32;
    static constexpr const char* kAssetPath = "settings/physics";

    // Reads content/settings/physics.json. Throws LoadError naming the file
    // and what is wrong in it.
    static LayerMatrix Load(AssetLibrary& assets);

    bool Ignores(int a, int b) const;
    void SetIgnore(int a, int b, bool ignore);

private:
    uint32_t ignored_[kLayerCount] = {};
};

}  // namespace eng
