/*
 * Loads which pairs of layers ignore each other and answers lookups on them. Load turns each pair
 * of names into layer indices and records it through SetIgnore; malformed data throws a LoadError
 * that names the file. Each layer has a word of bits, one per other layer, and both directions are
 * kept equal.
 */
#include "engine/physics/LayerMatrix.h"

#include <string>

#include "engine/scene/AssetLibrary.h"

namespace eng {
namespace {

bool InRange(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayerCount;
}

}  // namespace

LayerMatrix LayerMatrix::Load(AssetLibrary& assets) {
    const std::string file = assets.PathOf(kAssetPath, ".json");
    const Json j = assets.ReadJson(kAssetPath, ".json");
    auto fail = [&file](const std::string& what) { throw LoadError(file + ": " + what); };
    if (!j.is_object()) fail("expected an object with an \"ignore\" list, found " + JsonKind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Otherwise a misspelt "ignore" would load as if there were no list.
        if (it.key() != "ignore") fail("unknown field \"" + it.key() + "\"");
    }
    LayerMatrix matrix;
    const auto list = j.find("ignore");
    if (list == j.end()) return matrix;
    if (!list->is_array()) fail("\"ignore\" must be a list of pairs of layer names, found " + JsonKind(*list));
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& pair = (*list)[i];
        const std::string where = "ignore item " + std::to_string(i) + ": ";
        if (!pair.is_array() || pair.size() != 2)
            fail(where + "expected a pair of layer names, found " + JsonKind(pair));
        int layers[2];
        for (int side = 0; side < 2; ++side) {
            if (!pair[side].is_string()) fail(where + "expected a layer name, found " + JsonKind(pair[side]));
            const std::string name = pair[side].get<std::string>();
            layers[side] = assets.LayerIndex(name);
            if (layers[side] < 0) fail(where + "unknown layer \"" + name + "\" (not in settings/layers.json)");
            if (!InRange(layers[side])) fail(where + "layer \"" + name + "\" is beyond the first 32 layers");
        }
        matrix.SetIgnore(layers[0], layers[1], true);
    }
    return matrix;
}

bool LayerMatrix::Ignores(int a, int b) const {
    // The range tests come first because they guard both the index and the shift. A layer out of
    // range is never ignored.
    return InRange(a) && InRange(b) && (ignored_[a] >> b) & 1u;
}

void LayerMatrix::SetIgnore(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) return;
    if (ignore) {
        // Ignoring 3 and 5 sets bit 5 of word 3 and bit 3 of word 5, so Ignores gives the same
        // answer in either order.
        ignored_[a] |= 1u << b;
        ignored_[b] |= 1u << a;
    } else {
        ignored_[a] &= ~(1u << b);
        ignored_[b] &= ~(1u << a);
    }
}

}  // namespace eng
