#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace eng {

class Scene;

// A node of the scene tree. It owns its components (the Transform first) and
// its children. Objects outside any scene are templates: never active, never
// updated, only copied by Instantiate.
class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* FindChild(std::string_view childName) const;
    // A path of child names separated by '/'; ".." is the parent.
    GameObject* FindPath(std::string_view path);
    std::string Path() const;
    Scene* scene() const { return scene_; }
    bool isTemplate() const { return scene_ == nullptr; }
    bool isDestroying() const { return destroying_; }
    bool IsDescendantOf(const GameObject& ancestor) const;

    // Takes ownership of a detached tree as the last child.
    GameObject& AdoptChild(std::unique_ptr<GameObject> child);
    // Puts a detached tree in `scene` as a root and wakes it, as Instantiate
    // does with a fresh copy: how a copy made ahead of need is placed.
    static GameObject& AdoptRoot(Scene& scene, std::unique_ptr<GameObject> root);

    // Re-parents this object (nullptr: a root of its scene).
    void SetParent(GameObject* newParent, bool worldPositionStays = true);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        if constexpr (std::is_base_of_v<Behaviour, T>) component->engineCalls_ = Behaviour::EngineCallsOf<T>();
        return static_cast<T&>(AddComponent(std::move(component)));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

private:
    friend class Scene;
    friend class Runtime;
    friend class Transform;

    void AttachToScene(Scene* scene);
    void PropagateActivation(bool nowActive);
    std::unique_ptr<GameObject> Detach();

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool destroying_ = false;
};

// Shows or hides an object that may be missing or destroyed.
inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy() && !isTemplate()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf()) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_)
        child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace eng
