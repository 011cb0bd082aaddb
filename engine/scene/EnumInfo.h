#pragma once
#include <string_view>
#include <utility>

namespace eng {

// Specialise for an enum to read and write it by name in scene data:
//   template <> struct EnumInfo<EMonster> {
//       static constexpr std::pair<std::string_view, EMonster> values[] = {{"None", EMonster::None}, ...};
//   };
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::values;
};

template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& [name, v] : EnumInfo<E>::values) {
        if (v == value) return name;
    }
    return {};
}

template <NamedEnum E>
bool EnumFromName(std::string_view name, E& out) {
    for (const auto& [n, v] : EnumInfo<E>::values) {
        if (n == name) {
            out = v;
            return true;
        }
    }
    return false;
}

}  // namespace eng
