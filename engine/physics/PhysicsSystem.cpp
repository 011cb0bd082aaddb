/*
 * Advances the shared PhysicsWorld's trigger contacts by one step per Run.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

void PhysicsSystem::Run(Runtime&) {
    PhysicsWorld::Get().StepContacts();
}

}  // namespace eng
