#pragma once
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

private:
    friend class GameObject;
    friend class ComponentRegistry;
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
};

}  // namespace eng
