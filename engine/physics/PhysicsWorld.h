#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/TriggerContacts.h"

namespace eng {

class AssetLibrary;
class Collider;

// The colliders taking part in physics: every collider enabled on an active
// object of the running scenes, in the order they were enabled. Colliders
// add and remove themselves; the queries (Physics) and the trigger step
// (PhysicsSystem) read them here. Only one Runtime runs at a time, and its
// colliders all leave when it tears its scenes down.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    // notify: end its trigger contacts with exit calls (false from a destructor).
    void Remove(Collider& collider, bool notify);
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // The layer matrix of the current runtime's content, read on first use.
    // A missing or malformed settings/physics.json is reported once and
    // leaves every layer interacting with every other.
    LayerMatrix& layerMatrix();

    void StepContacts();
    size_t contactCount() const { return contacts_.contactCount(); }

private:
    PhysicsWorld() = default;

    std::vector<Collider*> colliders_;
    uint64_t nextSerial_ = 1;
    TriggerContacts contacts_;
    LayerMatrix matrix_;
    bool matrixRead_ = false;
    const AssetLibrary* matrixAssets_ = nullptr;
    std::string matrixContentRoot_;
};

}  // namespace eng
