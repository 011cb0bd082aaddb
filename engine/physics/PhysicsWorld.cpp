/*
 * Holds the process-wide collider list, its trigger contacts and a cached layer matrix. A
 * collider's serial_ tells whether it is listed, 0 meaning it is not, which makes repeated Add or
 * Remove calls harmless.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Runtime.h"

namespace eng {

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.serial_ != 0) return;
    // Serials only grow, so a collider that is removed and added again moves to the end of the
    // order.
    collider.serial_ = nextSerial_++;
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider, bool notify) {
    if (collider.serial_ == 0) return;
    auto it = std::find(colliders_.begin(), colliders_.end(), &collider);
    // Erasing keeps the others in enabling order, which queries use to break ties.
    if (it != colliders_.end()) colliders_.erase(it);
    // Out of the list first: exit callbacks may run queries.
    contacts_.Remove(collider, notify);
    collider.serial_ = 0;
}

LayerMatrix& PhysicsWorld::layerMatrix() {
    Runtime* runtime = Runtime::CurrentOrNull();
    AssetLibrary* assets = runtime ? &runtime->assets() : nullptr;
    // The content root is compared as well, since a new library may sit at an old one's address.
    if (matrixRead_ && assets == matrixAssets_ && (!assets || assets->contentRoot() == matrixContentRoot_))
        return matrix_;
    // Set before reading, so a missing or malformed file is not read and reported again on every
    // call.
    matrixRead_ = true;
    matrixAssets_ = assets;
    matrix_ = LayerMatrix();
    if (!assets) return matrix_;
    matrixContentRoot_ = assets->contentRoot();
    const std::string file = assets->PathOf(LayerMatrix::kAssetPath, ".json");
    if (!assets->Exists(LayerMatrix::kAssetPath, ".json")) {
        Log::Warn(file + ": missing file; every layer interacts with every other");
        return matrix_;
    }
    try {
        matrix_ = LayerMatrix::Load(*assets);
    } catch (const std::exception& e) {
        Log::Error(std::string(e.what()) + "; every layer interacts with every other");
    }
    return matrix_;
}

void PhysicsWorld::StepContacts() {
    contacts_.Step(colliders_, layerMatrix());
}

}  // namespace eng
