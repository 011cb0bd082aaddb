/*
 * Turns calls wired in scene data into method calls on components. Reading checks each entry's
 * form at once but defers its target path, and the target is stored only after Has confirms the
 * method. Invoke later hands each call to MethodRegistry, which tries the target's components in
 * order.
 */
#include "engine/scene/SceneEvent.h"

#include <limits>

#include "engine/scene/GameObject.h"

namespace eng {

MethodRegistry& MethodRegistry::Get() {
    static MethodRegistry registry;
    return registry;
}

bool MethodRegistry::Call(GameObject& target, const std::string& name, const SceneValue& arg) const {
    if (name == "SetActive") {
        // Handled before the registry, so a component method of this name is never reached.
        // Without a bool argument nothing changes, yet the call counts as handled.
        if (const bool* active = std::get_if<bool>(&arg)) target.SetActive(*active);
        return true;
    }
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    for (const auto& component : target.components()) {
        for (const Invoker& invoker : it->second) {
            // An invoker returns true once the type matches, even if the argument did not fit and
            // nothing ran, so later components are not tried.
            if (invoker(*component, arg)) return true;
        }
    }
    return false;
}

bool MethodRegistry::Has(const GameObject& target, const std::string& name) const {
    if (name == "SetActive") return true;
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    // A dry run would call the method; ask each type instead.
    for (const auto& component : target.components()) {
        // The name is sure to be here, because Register adds a probe along with each invoker.
        for (const auto& probe : probes_.at(name)) {
            if (probe(*component)) return true;
        }
    }
    return false;
}

void SceneEvent::Invoke() const {
    // By index and by copy: a call may rewire or destroy what holds this event.
    const std::vector<SceneCall> snapshot = calls;
    for (const SceneCall& call : snapshot) {
        // Resolved only when its turn comes, so a target destroyed by an earlier call is skipped.
        if (GameObject* target = call.target.get()) MethodRegistry::Get().Call(*target, call.call, call.arg);
    }
}

void FieldIO<SceneEvent>::Read(const Json& j, SceneEvent& out, ReadContext& ctx) {
    out.calls.clear();
    if (!j.is_array()) ctx.Fail("expected a list of {\"target\", \"call\"} entries, found " + JsonKind(j));
    // Sized once, up front: the deferred callbacks below hold references to these elements, which
    // a later reallocation would break.
    out.calls.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e["target"].is_string() || !e.contains("call") ||
            !e["call"].is_string())
            ctx.Fail("entry " + std::to_string(i) + " needs \"target\" (a path) and \"call\" (a method name)");
        for (auto it = e.begin(); it != e.end(); ++it) {
            if (it.key() != "target" && it.key() != "call" && it.key() != "arg")
                ctx.Fail("entry " + std::to_string(i) + ": unknown key \"" + it.key() + "\"");
        }
        SceneCall& call = out.calls[i];
        call.call = e["call"].get<std::string>();
        // Integers are tested before numbers in general, so 1 is kept as an int and 1.5 as a
        // float. A method taking a float accepts both.
        if (auto a = e.find("arg"); a != e.end()) {
            if (a->is_boolean())
                call.arg = a->get<bool>();
            else if (a->is_number_integer())
                call.arg = int(ReadWhole(*a, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ctx));
            else if (a->is_number())
                call.arg = ReadFiniteFloat(*a, ctx);
            else if (a->is_string())
                call.arg = a->get<std::string>();
            else
                ctx.Fail("entry " + std::to_string(i) + ": \"arg\" must be a bool, number or string");
        }
        const std::string method = call.call;
        ctx.DeferRef(e["target"].get<std::string>(), [&call, method](GameObject& target) -> std::string {
            if (!MethodRegistry::Get().Has(target, method))
                return "no component of '" + target.name + "' has an operation \"" + method + "\"";
            call.target.Reset(&target);
            return {};
        });
    }
}

}  // namespace eng
