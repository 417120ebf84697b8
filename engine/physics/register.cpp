/*
 * Adds the collider, joint and rigid body components to the Registry, one call for each type; a
 * further component type needs its own include and its own line here.
 */
#include "engine/physics/register.h"

#include "engine/core/Registry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void registerPhysicsTypes() {
    Registry::add<BoxCollider>();
    Registry::add<CircleCollider>();
    Registry::add<PolygonCollider>();
    Registry::add<RigidBody>();
    Registry::add<HingeJoint>();
    Registry::add<DistanceJoint>();
}

} // namespace engine
