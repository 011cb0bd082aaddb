/*
 * Turns JSON descriptions into detached object trees and copies existing trees. BuildObject starts
 * from a prefab's copy or an empty object, lays the entry's placement and components over it and
 * calls itself for children. References between objects are settled in a last pass, ResolveRefs
 * after a load and remap after a copy, because their targets may not exist until the whole tree
 * does. One ReadContext travels through a load, and the code counts on its Fail not returning.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"

namespace eng {
namespace {

const char* const kObjectKeys[] = {"name",  "active",     "layer",    "position", "rotation",
                                   "scale", "components", "children", "prefab"};

// Refuses keys outside kObjectKeys, so a misspelt "postion" stops the load instead of being passed
// over. A new key read by the functions below has to be added to that list too.
void CheckObjectKeys(const Json& j, ReadContext& ctx) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* key : kObjectKeys)
            known = known || it.key() == key;
        if (!known) ctx.Fail("unknown key \"" + it.key() + "\"");
    }
}

// Writes just the fields whose keys are present, so a prefab instance keeps the prefab's values
// for the others.
void ReadPlacement(const Json& j, GameObject& object, ReadContext& ctx) {
    Transform& t = object.transform();
    if (auto it = j.find("position"); it != j.end()) FieldIO<Vec3>::Read(*it, t.localPosition, ctx);
    if (auto it = j.find("rotation"); it != j.end()) FieldIO<float>::Read(*it, t.localRotation, ctx);
    if (auto it = j.find("scale"); it != j.end()) {
        // Reading starts from 1, 1, 1 rather than the current scale, and two numbers leave z at 1:
        // [2, 3] gives (2, 3, 1).
        Vec3 scale{1, 1, 1};
        FieldIO<Vec3>::Read(*it, scale, ctx);
        if (it->size() == 2) scale.z = 1;
        t.localScale = scale;
    }
    if (auto it = j.find("active"); it != j.end()) {
        bool active = true;
        FieldIO<bool>::Read(*it, active, ctx);
        object.SetActive(active);
    }
    if (auto it = j.find("layer"); it != j.end()) {
        std::string layer;
        FieldIO<std::string>::Read(*it, layer, ctx);
        const int index = ctx.assets().LayerIndex(layer);
        if (index < 0) ctx.Fail("unknown layer \"" + layer + "\"");
        object.layer = index;
    }
}

void ReadComponents(const Json& list, GameObject& object, ReadContext& ctx) {
    if (!list.is_array()) ctx.Fail("\"components\" must be a list");
    const ComponentRegistry& registry = ComponentRegistry::Get();
    for (const Json& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            ctx.Fail("a component needs a \"type\" name");
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = registry.Find(typeName);
        if (!type) ctx.Fail("unknown component type \"" + typeName + "\"");
        ctx.SetComponent(typeName);
        // On a prefab instance, a component the prefab already has takes overrides.
        Component* target = nullptr;
        // The walk does not stop at a match, so among several components of this type the last
        // takes the entry.
        for (const auto& c : object.components()) {
            if (c->type() == type) target = c.get();
        }
        if (!target) target = &object.AddComponent(registry.Create(*type));
        type->read(entry, *target, ctx);
        ctx.SetComponent("");
    }
}

// Fills `to`, whose name is already set, and then goes down the children in order. The table pairs
// each original object, transform and copied component with its copy, and `copies` gathers the
// components that CloneTree must still remap.
void CloneInto(const GameObject& from, GameObject& to, RemapTable& table, std::vector<Component*>& copies) {
    to.layer = from.layer;
    to.SetActive(from.activeSelf());
    to.transform().localPosition = from.transform().localPosition;
    to.transform().localRotation = from.transform().localRotation;
    to.transform().localScale = from.transform().localScale;
    table.Add(&from, &to);
    table.Add(&from.transform(), &to.transform());
    const ComponentRegistry& registry = ComponentRegistry::Get();
    for (const auto& c : from.components()) {
        // The new object has its own transform, filled in above, so none is created for it here.
        if (c.get() == &from.transform()) continue;
        // A component that carries no type is looked up by its C++ class.
        const ComponentType* type = c->type() ? c->type() : registry.Find(std::type_index(typeid(*c)));
        if (!type) {
            Log::Warn("Instantiate: a component of '" + from.name + "' has no registered type and is not copied");
            continue;
        }
        Component& copy = to.AddComponent(registry.Create(*type));
        type->copy(*c, copy);
        // The copy is not live yet, so this only sets the flag its life cycle starts from.
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(c.get()))
            static_cast<Behaviour&>(copy).SetEnabled(behaviour->enabled());
        table.Add(c.get(), &copy);
        copies.push_back(&copy);
    }
    for (const auto& child : from.children()) {
        auto childCopy = std::make_unique<GameObject>(child->name);
        CloneInto(*child, *childCopy, table, copies);
        to.AdoptChild(std::move(childCopy));
    }
}

}  // namespace

std::unique_ptr<GameObject> SceneLoader::CloneTree(const GameObject& original) {
    RemapTable table;
    std::vector<Component*> copies;
    auto root = std::make_unique<GameObject>(original.name);
    CloneInto(original, *root, table, copies);
    // Remapping waits for the full table: a component on the first child may refer to an object
    // copied after it.
    for (Component* c : copies)
        c->type()->remap(*c, table);
    return root;
}

std::unique_ptr<GameObject> SceneLoader::BuildObject(const Json& j, ReadContext& ctx) {
    if (!j.is_object()) ctx.Fail("an object must be a JSON object, found " + JsonKind(j));
    std::unique_ptr<GameObject> object;
    // The prefab's copy comes first because the other keys are applied on top of it. Children
    // listed here are added to the ones the prefab brought, not matched with them.
    if (auto it = j.find("prefab"); it != j.end()) {
        const std::string path = ReadAssetPath(*it, ctx);
        object = CloneTree(ctx.assets().Prefab("prefabs/" + path));
    } else {
        object = std::make_unique<GameObject>();
    }
    if (auto it = j.find("name"); it != j.end()) FieldIO<std::string>::Read(*it, object->name, ctx);
    ctx.PushObject(object->name);
    // BuildObject calls itself for children, so the outer object is remembered and put back
    // afterwards.
    GameObject* previous = ctx.currentObject;
    ctx.currentObject = object.get();
    CheckObjectKeys(j, ctx);
    ReadPlacement(j, *object, ctx);
    if (auto it = j.find("components"); it != j.end()) ReadComponents(*it, *object, ctx);
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) ctx.Fail("\"children\" must be a list");
        for (const Json& child : *it)
            object->AdoptChild(BuildObject(child, ctx));
    }
    ctx.currentObject = previous;
    ctx.PopObject();
    return object;
}

std::vector<std::unique_ptr<GameObject>> SceneLoader::LoadSceneRoots(AssetLibrary& assets,
                                                                     const std::string& assetPath) {
    const Json j = assets.ReadJson(assetPath, ".json");
    ReadContext ctx(assets.PathOf(assetPath, ".json"), assets);
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        ctx.Fail("a scene file holds {\"objects\": [...]}");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "objects") ctx.Fail("unknown key \"" + it.key() + "\"");
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const Json& entry : j["objects"])
        roots.push_back(BuildObject(entry, ctx));
    // Plain pointers for the reference pass, which runs once over the roots together so that one
    // root can refer to another; `roots` keeps the ownership.
    std::vector<GameObject*> raw;
    for (auto& r : roots)
        raw.push_back(r.get());
    ctx.ResolveRefs(raw);
    return roots;
}

// Here the top level of the file is itself the object entry, without an "objects" list.
std::unique_ptr<GameObject> SceneLoader::LoadPrefab(AssetLibrary& assets, const std::string& assetPath) {
    const Json j = assets.ReadJson(assetPath, ".json");
    ReadContext ctx(assets.PathOf(assetPath, ".json"), assets);
    std::unique_ptr<GameObject> root = BuildObject(j, ctx);
    ctx.ResolveRefs({root.get()});
    return root;
}

}  // namespace eng
