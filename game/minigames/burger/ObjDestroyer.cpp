/*
 * Destroys the object of a collider that enters its trigger, after walking up its own parents to
 * spare any object whose removal would take the trigger along.
 */
#include "game/minigames/burger/ObjDestroyer.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"

namespace park {

void ObjDestroyer::onTriggerBegin(engine::Collider& other) {
    engine::SceneObject& o = other.object();
    // Never itself, nor what holds it.
    for (const engine::Transform* t = &transform(); t != nullptr; t = t->parent())
        if (&t->object() == &o) return;
    world().destroy(&o);
}

void ObjDestroyer::contract(const ObjDestroyer& self, engine::SceneContract& need) {
    // BurgerDrag hands kName to the win celebration, so the object's name must match it.
    need.require(self.object().name() == kName, "its object named \"Obj Destroyer\"");
    if (auto* c = need.component<engine::Collider>("the trigger that takes what falls"))
        need.require(c->isTrigger(), "its collider to be a trigger");
}

} // namespace park
