/*
 * Turns a component class into a set of type-erased functions that create, read, copy and remap
 * it, so callers can handle components without knowing their C++ type. Register<T> builds these
 * functions from T::fields and hands them to a single registry, which finds them by name or by
 * type. A duplicate needs copy first and remap after, since references copied as they are still
 * point at the source's targets.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldIO.h"

namespace eng {

// What the engine knows of a component type, all derived from its field list.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    // read, copy and remap cast without a check, so the components passed in must be of this very
    // type.
    std::function<void(const Json&, Component&, ReadContext&)> read;
    std::function<void(const Component& from, Component& to)> copy;
    std::function<void(Component&, const RemapTable&)> remap;
};

// For types with no field list: only "type" may be given.
void RefuseFields(const Json& j, ReadContext& ctx);

class ComponentRegistry {
public:
    static ComponentRegistry& Get();

    template <class T>
    void Register(std::string name);

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    std::unique_ptr<Component> Create(const ComponentType& type) const;
    std::vector<std::string> Names() const;

private:
    void Add(ComponentType type);
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::string, const ComponentType*> byName_;
    std::unordered_map<std::type_index, const ComponentType*> byType_;
};

template <class T>
void ComponentRegistry::Register(std::string name) {
    ComponentType type;
    type.name = std::move(name);
    type.type = typeid(T);
    type.create = []() -> std::unique_ptr<Component> {
        auto component = std::make_unique<T>();
        // The Behaviour constructor marks all calls as wanted; this narrows them to T's overrides,
        // so a T with just Update gets 2 instead of 63.
        if constexpr (std::is_base_of_v<Behaviour, T>) component->engineCalls_ = Behaviour::EngineCallsOf<T>();
        return component;
    };
    type.read = [](const Json& j, Component& c, ReadContext& ctx) {
        if constexpr (HasFields<T>) {
            ReadFields(j, static_cast<T&>(c), ctx, {"type"});
        } else {
            RefuseFields(j, ctx);
        }
    };
    // Assigns the listed members one by one; a type with no field list copies nothing and keeps
    // its constructed values.
    type.copy = [](const Component& from, Component& to) {
        if constexpr (HasFields<T>) {
            ForEachField<T>([&](const auto& field) {
                static_cast<T&>(to).*(field.member) = static_cast<const T&>(from).*(field.member);
            });
        }
    };
    type.remap = [](Component& c, const RemapTable& table) {
        if constexpr (HasFields<T>) {
            ForEachField<T>([&](const auto& field) { RemapValue(static_cast<T&>(c).*(field.member), table); });
        }
    };
    Add(std::move(type));
}

template <class T>
void RegisterComponent(std::string name) {
    ComponentRegistry::Get().Register<T>(std::move(name));
}

}  // namespace eng
