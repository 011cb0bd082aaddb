#pragma once
#include <tuple>
#include <type_traits>

namespace eng {

// One entry of a type's field list: its name in scene data and the member.
// The list (a static constexpr tuple named `fields`) drives loading, defaults
// (the member initialisers), validation and copying.
template <class C, class M>
struct Field {
    const char* name;
    M C::*member;
    using Member = M;
};
template <class C, class M>
Field(const char*, M C::*) -> Field<C, M>;

template <class T>
concept HasFields = requires {
    T::fields;
};

template <class T, class Fn>
void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, T::fields);
}

}  // namespace eng
