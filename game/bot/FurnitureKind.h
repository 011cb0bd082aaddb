#pragma once
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/furniture/Furniture.h"

// The bot asks of every piece of a room, every frame, whether it is a trap
// door, a cabinet, an item...: a dynamic_cast each time walks the type's
// bases comparing names. The answer only depends on the piece's own type,
// so each type's answer is worked out once and remembered.
template <class T>
T* FurnitureAs(Furniture* piece) {
    static_assert(std::is_base_of_v<Furniture, T>);
    if (!piece) return nullptr;
    static std::vector<std::pair<const std::type_info*, bool>> known;
    const std::type_info* type = &typeid(*piece);
    for (const auto& [seen, is] : known) {
        if (seen == type) return is ? static_cast<T*>(piece) : nullptr;
    }
    T* cast = dynamic_cast<T*>(piece);
    known.emplace_back(type, cast != nullptr);
    return cast;
}

template <class T>
const T* FurnitureAs(const Furniture* piece) {
    return FurnitureAs<T>(const_cast<Furniture*>(piece));
}
