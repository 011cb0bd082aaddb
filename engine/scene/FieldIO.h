/*
 * Maps C++ field types to JSON readers, chosen at compile time through specialisations of FieldIO.
 * ReadFields walks a type's field list and calls the reader for each member's type; lists and
 * nested structs call back into the same templates. References take two steps: Read clears the Ref
 * and defers the lookup through the context, and after a copy Remap moves references over to the
 * copied targets. Values being read must therefore stay at the same address until their deferred
 * references are resolved.
 */
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/EnumInfo.h"
#include "engine/scene/Field.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReadContext.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RemapTable.h"

namespace eng {

using Json = nlohmann::json;

// One reader per C++ type of field. Read throws LoadError (through the
// context) with what is wrong; Remap re-points references after a copy.
template <class T, class Enable = void>
struct FieldIO;

std::string JsonKind(const Json& j);

template <>
struct FieldIO<bool> {
    static void Read(const Json& j, bool& out, ReadContext& ctx) {
        // 0 and 1 are numbers in JSON, so they are refused.
        if (!j.is_boolean()) ctx.Fail("expected true or false, found " + JsonKind(j));
        out = j.get<bool>();
    }
};

// A JSON whole number within [lo, hi], read without wrapping (2^64 - 1 is not -1).
int64_t ReadWhole(const Json& j, int64_t lo, int64_t hi, ReadContext& ctx);
// A JSON number that stays finite as a float (1e39 does not).
float ReadFiniteFloat(const Json& j, ReadContext& ctx);

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // An unsigned 64-bit type is rejected at compile time, as its maximum does not fit the int64
    // bounds passed below.
    static_assert(sizeof(T) < sizeof(int64_t) || std::is_signed_v<T>, "whole numbers are read as int64");
    static void Read(const Json& j, T& out, ReadContext& ctx) {
        // For int8_t the bounds are -128..127, so 200 fails rather than becoming -56.
        out = T(ReadWhole(j, int64_t(std::numeric_limits<T>::min()), int64_t(std::numeric_limits<T>::max()), ctx));
    }
};

template <class T>
struct FieldIO<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    // A double field also goes through float and gets its range and precision: 0.1 is stored as
    // about 0.100000001.
    static void Read(const Json& j, T& out, ReadContext& ctx) { out = T(ReadFiniteFloat(j, ctx)); }
};

template <>
struct FieldIO<std::string> {
    static void Read(const Json& j, std::string& out, ReadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string, found " + JsonKind(j));
        out = j.get<std::string>();
    }
};

void ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, ReadContext& ctx);

template <>
struct FieldIO<Vec2> {
    // Writes x and y through one pointer, so Vec2 must hold them as adjacent floats in this order.
    static void Read(const Json& j, Vec2& out, ReadContext& ctx) { ReadFloats(j, &out.x, 2, 2, ctx); }
};
template <>
struct FieldIO<Vec3> {
    static void Read(const Json& j, Vec3& out, ReadContext& ctx) {
        // A list of two numbers leaves z untouched, so it is cleared here instead of keeping the
        // field's earlier value.
        out.z = 0;
        ReadFloats(j, &out.x, 2, 3, ctx);
    }
};
template <>
struct FieldIO<Vec2Int> {
    static void Read(const Json& j, Vec2Int& out, ReadContext& ctx);
};
// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldIO<Color> {
    static void Read(const Json& j, Color& out, ReadContext& ctx);
};

template <NamedEnum E>
struct FieldIO<E> {
    static void Read(const Json& j, E& out, ReadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a name, found " + JsonKind(j));
        // Names are compared exactly, case included, and out keeps its old value when none
        // matches.
        if (!EnumFromName(j.get<std::string>(), out)) {
            std::string known;
            for (const auto& [name, v] : EnumInfo<E>::values)
                known += (known.empty() ? "" : ", ") + std::string(name);
            ctx.Fail("unknown value \"" + j.get<std::string>() + "\" (expected one of " + known + ")");
        }
    }
};

// What a Ref<T> may point at: an object, its transform, or a component of it.
template <class T>
T* RefTargetOf(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return &object;
    } else if constexpr (std::is_same_v<T, Transform>) {
        return &object.transform();
    } else {
        // Null when the object has no such component; the caller must check.
        return object.GetComponent<T>();
    }
}

std::string ReadRefPath(const Json& j, ReadContext& ctx);

template <class T>
struct FieldIO<Ref<T>> {
    static void Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
        out.Reset();
        if (j.is_null()) return;
        // The lambda keeps the address of out, so the field must not move before the context runs
        // it. A wrong target is reported as a returned message, and an empty one means success.
        ctx.DeferRef(ReadRefPath(j, ctx), [&out](GameObject& target) -> std::string {
            T* t = RefTargetOf<T>(target);
            if (!t) return "object '" + target.name + "' has no component of the wanted type";
            out.Reset(t);
            return {};
        });
    }
    static void Remap(Ref<T>& ref, const RemapTable& table) {
        if (T* t = ref.get()) {
            // With no copy in the table, the reference stays on its current target.
            if (Object* copy = table.Find(t)) ref.Reset(static_cast<T*>(copy));
        }
    }
};

template <class T>
concept Remappable = requires(T& v, const RemapTable& t) {
    FieldIO<T>::Remap(v, t);
};

template <class T>
void RemapValue(T& value, const RemapTable& table) {
    // Types with no Remap, such as int or std::string, are left as they are.
    if constexpr (Remappable<T>) FieldIO<T>::Remap(value, table);
}

template <class T>
struct FieldIO<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, found " + JsonKind(j));
        // Sized first: deferred references keep the addresses of the elements.
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                FieldIO<T>::Read(j[i], out[i], ctx);
            } catch (const LoadError& e) {
                // Items count from 0 and inner lists add theirs first: for lists of ints, [[1],
                // [2, "x"]] gives a message ending in "(item 1) (item 1)".
                throw LoadError(std::string(e.what()) + " (item " + std::to_string(i) + ")");
            }
        }
    }
    // The constraint makes a vector remappable just when its elements are, so RemapValue passes
    // over a vector of ints.
    static void Remap(std::vector<T>& values, const RemapTable& table) requires Remappable<T> {
        for (auto& v : values)
            FieldIO<T>::Remap(v, table);
    }
};

// Reads the fields named in T::fields from a JSON object, refusing unknown keys.
template <HasFields T>
void ReadFields(const Json& j, T& out, ReadContext& ctx, const std::vector<std::string>& ignoredKeys = {});

// Plain structs with a field list nest as values; types derived from Object are kept out, so a
// component cannot be read in place as a field.
template <HasFields T>
requires(!std::is_base_of_v<Object, T>) struct FieldIO<T> {
    static void Read(const Json& j, T& out, ReadContext& ctx) { ReadFields(j, out, ctx); }
    static void Remap(T& value, const RemapTable& table) {
        ForEachField<T>([&](const auto& field) { RemapValue(value.*(field.member), table); });
    }
};

template <HasFields T>
void ReadFields(const Json& j, T& out, ReadContext& ctx, const std::vector<std::string>& ignoredKeys) {
    if (!j.is_object()) ctx.Fail("expected an object, found " + JsonKind(j));
    // Unknown keys are refused before a member is written, so a misspelt name leaves out
    // unchanged.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const auto& k : ignoredKeys)
            known = known || k == it.key();
        ForEachField<T>([&](const auto& field) { known = known || it.key() == field.name; });
        if (!known) {
            ctx.PushField(it.key());
            ctx.Fail("unknown field");
        }
    }
    ForEachField<T>([&](const auto& field) {
        auto it = j.find(field.name);
        // This leaves the lambda, not ReadFields: a missing key keeps the member's current value
        // and the next field is tried.
        if (it == j.end()) return;
        ctx.PushField(field.name);
        using M = typename std::remove_cvref_t<decltype(field)>::Member;
        FieldIO<M>::Read(*it, out.*(field.member), ctx);
        ctx.PopField();
    });
}

}  // namespace eng
