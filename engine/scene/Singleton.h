#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"

namespace eng {

// Base of the scene-wide managers. `instance()` returns the stored instance;
// when none is stored, or it was destroyed, it first stores the first active
// object of type T in the loaded scenes (or none). A second instance is not
// rejected here: a manager that must be unique checks for itself.
template <class T>
class Singleton : public Behaviour {
public:
    static T* instance() {
        if (!stored_) {
            Runtime* runtime = Runtime::CurrentOrNull();
            stored_ = runtime ? runtime->FindObjectOfType<T>() : nullptr;
        }
        return stored_.get();
    }

private:
    static inline Ref<T> stored_;
};

}  // namespace eng
