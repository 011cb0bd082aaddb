/*
 * Stores component type descriptions and builds components from them; Add fills the two maps that
 * the Find overloads search by name and by C++ type.
 */
#include "engine/scene/ComponentRegistry.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(ComponentType type) {
    if (byName_.count(type.name)) return;  // registering twice is harmless
    // Held by pointer, so that growing types_ leaves the addresses in both maps and in the
    // components valid.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* added = types_.back().get();
    byName_[added->name] = added;
    byType_[added->type] = added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::unique_ptr<Component> ComponentRegistry::Create(const ComponentType& type) const {
    std::unique_ptr<Component> c = type.create();
    // The component keeps this address, so pass a type obtained from Find, not a temporary copy.
    c->type_ = &type;
    return c;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& t : types_)
        names.push_back(t->name);
    return names;
}

}  // namespace eng
