/*
 * Holds a scene's name, build index and owned root objects; anyone may add a root, but only the
 * friend classes may take one out.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace eng {

// A loaded scene: the owner of its root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;

    GameObject& AddRoot(std::unique_ptr<GameObject> object);

private:
    friend class GameObject;
    friend class Runtime;
    // Hands ownership to the caller, or returns null when the object is not a root here.
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);

    std::string name_;
    // -1 for scenes outside the build list.
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
