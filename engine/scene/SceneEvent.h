#pragma once
#include <functional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/scene/FieldIO.h"

namespace eng {

// The optional argument of a wired call, as written in scene data.
using SceneValue = std::variant<std::monostate, bool, int, float, std::string>;

// Named operations that scene data may wire events to. A method is looked up
// on the target object's components in order; the first that has it runs.
class MethodRegistry {
public:
    using Invoker = std::function<bool(Component&, const SceneValue&)>;  // false: not this type

    static MethodRegistry& Get();

    template <class T>
    void Register(const std::string& name, void (T::*method)()) {
        AddProbe<T>(name);
        Add(name, [method](Component& c, const SceneValue&) {
            T* t = dynamic_cast<T*>(&c);
            if (t) (t->*method)();
            return t != nullptr;
        });
    }
    template <class T, class A>
    void Register(const std::string& name, void (T::*method)(A)) {
        AddProbe<T>(name);
        Add(name, [method](Component& c, const SceneValue& arg) {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return false;
            using Plain = std::remove_cvref_t<A>;
            if (const Plain* value = std::get_if<Plain>(&arg)) {
                (t->*method)(*value);
            } else if constexpr (std::is_same_v<Plain, float>) {
                if (const int* i = std::get_if<int>(&arg)) (t->*method)(float(*i));
            }
            return true;
        });
    }

    // False when no component of the object has the method (or SetActive).
    bool Call(GameObject& target, const std::string& name, const SceneValue& arg) const;
    bool Has(const GameObject& target, const std::string& name) const;

private:
    using Probe = bool (*)(const Component&);
    template <class T>
    void AddProbe(const std::string& name) {
        probes_[name].push_back([](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    void Add(const std::string& name, Invoker invoker) { methods_[name].push_back(std::move(invoker)); }
    std::unordered_map<std::string, std::vector<Invoker>> methods_;
    std::unordered_map<std::string, std::vector<Probe>> probes_;
};

struct SceneCall {
    Ref<GameObject> target;
    std::string call;
    SceneValue arg;
};

// An event wired in scene data: [{"target": "path", "call": "Method", "arg": 1}].
class SceneEvent {
public:
    std::vector<SceneCall> calls;

    void Invoke() const;
    bool empty() const { return calls.empty(); }
};

template <>
struct FieldIO<SceneEvent> {
    static void Read(const Json& j, SceneEvent& out, ReadContext& ctx);
    static void Remap(SceneEvent& event, const RemapTable& table) {
        for (auto& call : event.calls)
            FieldIO<Ref<GameObject>>::Remap(call.target, table);
    }
};

}  // namespace eng
