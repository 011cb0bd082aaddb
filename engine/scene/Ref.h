#pragma once
#include <memory>

#include "engine/scene/Object.h"

namespace eng {

// A reference to another scene object. It reads as none once its target is
// destroyed, so "a destroyed reference counts as none" holds everywhere.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return lifetime_ && lifetime_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        if (target) {
            lifetime_ = static_cast<const Object*>(target)->lifetime();
        } else {
            lifetime_.reset();
        }
    }
    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::shared_ptr<Lifetime> lifetime_;
    T* ptr_ = nullptr;
};

}  // namespace eng
