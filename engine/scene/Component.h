#pragma once
#include <cstdint>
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

    // The engine's per-frame and contact calls this component's type
    // overrides (none unless it is a behaviour): the others are not made.
    enum EngineCall : uint8_t {
        kFixedUpdate = 1,
        kUpdate = 2,
        kLateUpdate = 4,
        kTriggerEnter = 8,
        kTriggerStay = 16,
        kTriggerExit = 32,
        kAllEngineCalls = 63,
    };
    uint8_t engineCalls() const { return engineCalls_; }

protected:
    uint8_t engineCalls_ = 0;

private:
    friend class GameObject;
    friend class ComponentRegistry;
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
};

}  // namespace eng
