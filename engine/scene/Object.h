#pragma once
#include <memory>

namespace eng {

// Shared between an object and every Ref to it; `alive` turns false when the
// object is really destroyed, which is how a Ref comes to read as none.
struct Lifetime {
    void* object = nullptr;
    bool alive = true;
};

// Base of everything a Ref can point at: game objects and their components.
class Object {
public:
    Object() : lifetime_(std::make_shared<Lifetime>()) { lifetime_->object = this; }
    virtual ~Object() { lifetime_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace eng
