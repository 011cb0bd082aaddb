/*
 * Builds and maintains the scene tree: ownership, lookup by name, activation and moves between
 * parents or scenes. An object counts as active when it has a scene and its own flag and each
 * ancestor's flag are set. SetActive, AdoptChild and SetParent change the links or flags first,
 * then call PropagateActivation, which walks the subtree and runs Awake, OnEnable or OnDisable.
 * Those callbacks can change the tree while the walk is running, so activity is tested again
 * between steps.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TreeVersion.h"

namespace eng {

// The Transform is created here and stays first in components_, which owns it; transform_ is just
// a shortcut to it.
GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    auto transform = std::make_unique<Transform>();
    transform->owner_ = this;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

// Children go first, so that a component's owner outlives it.
GameObject::~GameObject() {
    TreeVersion::Forget(*this);
    if (scene_) TreeVersion::Shrank();
    children_.clear();
    // Popping from the back destroys components in reverse order of adding, so the Transform at
    // index 0 goes last.
    while (!components_.empty())
        components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
    if (!scene_) return false;
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return true;
}

// Sampling activity on both sides of the flag change limits callbacks to real transitions. Under
// an inactive parent both samples are false, so just the flag changes.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    if (scene_) active ? TreeVersion::GrewAt(*this, TreeVersion::Reach::Subtree) : TreeVersion::Shrank();
    if (wasActive != activeInHierarchy()) PropagateActivation(!wasActive);
}

void GameObject::PropagateActivation(bool nowActive) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (nowActive) {
        // Index loops: an Awake may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(components_[i].get());
            if (!b) continue;
            // awoken_ is set before the call, so Awake runs once per behaviour, even if it causes
            // another activation pass over this object.
            if (!b->awoken_) {
                b->awoken_ = true;
                if (runtime) runtime->RegisterBehaviour(*b);
                b->Awake();
            }
            // Awake may have switched off this object or the behaviour, or already caused
            // OnEnable, so all three conditions are read afresh.
            if (activeInHierarchy() && b->enabled_ && !b->enableCalled_) {
                b->MarkEnableCalled(true);
                b->OnEnable();
            }
        }
        for (size_t i = 0; i < children_.size(); ++i) {
            GameObject& child = *children_[i];
            // A child whose own flag is off is skipped with its whole subtree; its behaviours wake
            // when it is switched on itself.
            if (child.activeSelf_ && activeInHierarchy()) child.PropagateActivation(true);
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(components_[i].get());
            // enableCalled_ pairs the callbacks: OnDisable goes to a behaviour whose OnEnable ran
            // and has not been undone yet.
            if (b && b->enableCalled_) {
                b->MarkEnableCalled(false);
                b->OnDisable();
            }
        }
        if (runtime) runtime->OnObjectDeactivated(*this);
        for (size_t i = 0; i < children_.size(); ++i) {
            GameObject& child = *children_[i];
            if (child.activeSelf_) child.PropagateActivation(false);
        }
    }
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

// Walks one part at a time, ignoring empty parts and ".". For "../lamp" the first part ends at 2
// and moves to the parent, then start is 3 and "lamp" is looked up among its children. An empty
// path gives this object; a missing child or a step above a root gives null.
GameObject* GameObject::FindPath(std::string_view path) {
    GameObject* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            at = at->parent_;
        } else if (!part.empty() && part != ".") {
            at = at->FindChild(part);
        }
        start = end + 1;
    }
    return at;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name : name;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

// On an inactive object or a template the component is just stored, and a later
// PropagateActivation wakes it. On an active one Awake and OnEnable run before this returns.
Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    if (scene_) TreeVersion::GrewAt(*this, TreeVersion::Reach::Components);
    if (auto* b = dynamic_cast<Behaviour*>(&added); b && activeInHierarchy()) {
        b->awoken_ = true;
        if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->RegisterBehaviour(*b);
        b->Awake();
        if (activeInHierarchy() && b->enabled_ && !b->enableCalled_) {
            b->MarkEnableCalled(true);
            b->OnEnable();
        }
    }
    return added;
}

// The whole subtree carries the same scene pointer; a null scene turns it into a template.
void GameObject::AttachToScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->AttachToScene(scene);
}

// Hands ownership to the caller and clears parent_, but in the parented case leaves scene_ set,
// which SetParent relies on. Gives null for a root outside any scene.
std::unique_ptr<GameObject> GameObject::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        // The pointer is moved out before the erase; erasing a slot that still owned this object
        // would destroy it in the middle of its own method.
        std::unique_ptr<GameObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        if (scene_) TreeVersion::Shrank();
        return self;
    }
    if (scene_) return scene_->TakeRoot(*this);
    return nullptr;
}

GameObject& GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *child;
    adopted.parent_ = this;
    // Scene and parent must both be set before the activity test below, which reads them.
    adopted.AttachToScene(scene_);
    children_.push_back(std::move(child));
    if (scene_) TreeVersion::GrewAt(adopted, TreeVersion::Reach::Subtree);
    if (adopted.activeInHierarchy()) adopted.PropagateActivation(true);
    return adopted;
}

GameObject& GameObject::AdoptRoot(Scene& scene, std::unique_ptr<GameObject> root) {
    GameObject& added = scene.AddRoot(std::move(root));
    if (added.activeInHierarchy()) added.PropagateActivation(true);
    return added;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && (newParent || scene_)) return;
    if (newParent && newParent->IsDescendantOf(*this)) return;  // would make a cycle

    // World values depend on the parent chain, so they are taken before the object leaves it.
    const Vec3 worldPos = transform_->position();
    const float worldRot = transform_->rotation();
    const Vec2 worldScale = transform_->lossyScale();
    const bool wasActive = activeInHierarchy();

    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;  // a template root has no owner to move it from
    if (newParent) {
        parent_ = newParent;
        if (scene_ != newParent->scene_) AttachToScene(newParent->scene_);
        newParent->children_.push_back(std::move(self));
        TreeVersion::GrewAt(*this, TreeVersion::Reach::Subtree);
    } else {
        Scene* target = scene_;
        // A child of a template has no scene of its own, so it becomes a root of the runtime's
        // active scene.
        if (!target) {
            Runtime* runtime = Runtime::CurrentOrNull();
            target = runtime ? runtime->activeScene() : nullptr;
        }
        if (!target) return;
        target->AddRoot(std::move(self));
    }

    if (worldPositionStays) {
        transform_->SetPosition(worldPos);
        const Transform* p = transform_->parent();
        // Undoes the new parent's share: world rotation 90 under a parent at 30 gives local 60,
        // and world scale 2 under a parent scale of 4 gives 0.5. A parent scale of zero cannot be
        // divided out, so the world scale is used as it is.
        transform_->localRotation = worldRot - (p ? p->rotation() : 0.0f);
        const Vec2 ps = p ? p->lossyScale() : Vec2{1, 1};
        transform_->localScale.x = ps.x != 0 ? worldScale.x / ps.x : worldScale.x;
        transform_->localScale.y = ps.y != 0 ? worldScale.y / ps.y : worldScale.y;
    }
    // Moving between two active parents runs no callbacks, since activity is the same before and
    // after.
    if (wasActive != activeInHierarchy()) PropagateActivation(!wasActive);
}

}  // namespace eng
