#pragma once
#include <unordered_map>

#include "engine/scene/Object.h"

namespace eng {

// Original object or component -> its copy, built by Instantiate.
class RemapTable {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    void Reserve(size_t n) { map_.reserve(n); }

private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace eng
