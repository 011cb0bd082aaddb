/*
 * Holds the remembered growths and clears an object's address from them, leaving version and
 * reach.
 */
#include "engine/scene/TreeVersion.h"

namespace eng {

std::array<TreeVersion::Growth, TreeVersion::kRemembered> TreeVersion::growths_{};

void TreeVersion::Forget(const GameObject& object) {
    for (Growth& g : growths_) {
        if (g.where == &object) g.where = nullptr;
    }
}

}  // namespace eng
