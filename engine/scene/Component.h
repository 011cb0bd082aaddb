#pragma once
#include <string>

#include "engine/scene/Object.h"

namespace eng {

class GameObject;
class Transform;
struct ComponentType;

// Anything attached to a GameObject. The object owns its components.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const ComponentType* type() const { return type_; }

    // What the scene data leaves out that this component needs to do its
    // job, in a few words ("no front point"), or empty. The game copes
    // without it (the piece skips what it cannot do); the content validator
    // reports it.
    virtual std::string MissingContent() const { return {}; }

private:
    friend class GameObject;
    friend class ComponentRegistry;
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
};

}  // namespace eng
