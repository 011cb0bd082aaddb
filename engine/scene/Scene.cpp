/*
 * Moves ownership of root objects into and out of a scene, and reports each change to TreeVersion
 * so that kept search answers are checked again.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/TreeVersion.h"

namespace eng {

Scene::~Scene() = default;

GameObject* Scene::FindRoot(std::string_view rootName) const {
    for (const auto& root : roots_) {
        if (root->name == rootName) return root.get();
    }
    return nullptr;
}

GameObject& Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject& added = *object;
    added.parent_ = nullptr;
    added.AttachToScene(this);
    roots_.push_back(std::move(object));
    // Reported only once the root is in roots_, so a search prompted by the new count can reach
    // it.
    TreeVersion::GrewAt(added, TreeVersion::Reach::Subtree);
    return added;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> taken = std::move(*it);
    roots_.erase(it);
    TreeVersion::Shrank();
    return taken;
}

}  // namespace eng
