/*
 * Two helpers serve interactions that listen for items through a trigger: one picks out plates and
 * glasses by exact object name, the other adds body checks to a scene contract.
 */
#include "game/interaction/TriggerArea.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneContract.h"

namespace park::trigger {

bool isPlateOrGlass(const engine::SceneObject& o) {
    return o.name() == "plate" || o.name() == "glass";
}

// A missing body and a Dynamic one are separate complaints: the type is looked at only when a body
// was found.
void needStillBody(engine::SceneContract& need) {
    if (auto* body =
            need.component<engine::RigidBody>("so that items entering its trigger are heard"))
        need.require(body->bodyType() != engine::RigidBody::BodyType::Dynamic,
                     "its RigidBody to be Kinematic or Static, so that it stays where it is");
}

} // namespace park::trigger
