#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/WorldShape.h"
#include "engine/scene/Ref.h"

namespace eng {

class Collider;
class GameObject;
class LayerMatrix;

// The trigger contacts between colliders: pairs that overlap where at least
// one is a trigger, their objects differ and their layers interact. Each step
// sends, to every enabled behaviour of both objects, OnTriggerEnter on the
// first step of a contact, OnTriggerStay on every later one and
// OnTriggerExit when it ends. Within a step exits go first, then enters, then
// stays, each in the order the colliders were enabled.
//
// Callbacks may enable, disable or destroy anything: a contact whose
// collider goes away (disabled, its object deactivated or destroyed) ends at
// once, with an exit to each side that was told of it; the side going away
// hears it only when just its collider was switched off.
class TriggerContacts {
public:
    TriggerContacts() = default;
    TriggerContacts(const TriggerContacts&) = delete;
    TriggerContacts& operator=(const TriggerContacts&) = delete;

    void Step(const std::vector<Collider*>& colliders, const LayerMatrix& matrix);
    // The collider leaves the world; notify false ends its contacts silently.
    void Remove(const Collider& collider, bool notify);
    size_t contactCount() const { return contacts_.size(); }

private:
    enum class State : uint8_t { Entering, Touching, Exiting };
    enum class Call : uint8_t { Enter, Stay, Exit };
    struct Key {
        uint64_t lo = 0, hi = 0;  // collider serials, lo < hi
        friend bool operator==(const Key&, const Key&) = default;
        friend bool operator<(const Key& a, const Key& b) { return a.lo != b.lo ? a.lo < b.lo : a.hi < b.hi; }
    };
    struct Contact {
        Key key;
        Ref<Collider> lo, hi;
        State state = State::Entering;
        bool toldLo = false, toldHi = false;
    };
    struct Entry {
        Collider* collider;
        uint64_t serial;
        WorldShape shape;
        const GameObject* object;
        int layer;
        bool trigger;
    };
    struct Pair {
        Key key;
        Collider* lo;
        Collider* hi;
    };
    struct Event {
        Call call;
        Key key;
    };

    void FindPairs(const std::vector<Collider*>& colliders, const LayerMatrix& matrix);
    void Merge();
    void Dispatch(const Event& event);
    void SendExit(const Contact& ended, const Collider* leaving);
    Contact* Find(const Key& key);
    static void CallObject(GameObject& object, Call call, Collider& other);

    std::vector<Entry> entries_;
    std::vector<int> order_;
    std::vector<Pair> pairs_;
    std::vector<Contact> contacts_;  // sorted by key
    std::vector<Contact> merged_;
    std::vector<Event> events_;
    // Removals nest (an exit callback disables another collider), so each
    // depth has its own list of ended contacts.
    std::vector<std::unique_ptr<std::vector<Contact>>> ended_;
    int removeDepth_ = 0;
    bool stepping_ = false;
};

}  // namespace eng
