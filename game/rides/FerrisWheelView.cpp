/*
 * Finds the Ferris wheel by name, null when the scene has none, and starts its two tweens
 * together; a follow-up hung on the returned handle waits for the longer one.
 */
#include "game/rides/FerrisWheelView.h"

#include "engine/core/Transform.h"

namespace park::ferriswheel {

engine::SceneObject* wheel(const engine::World& world) {
    return world.find("ferris-wheel");
}

engine::tween::Handle moveWheel(engine::SceneObject& wheel, engine::vec2 scale, float y) {
    engine::Transform& t = wheel.transform();
    engine::tween::scale(t, engine::vec3(scale, t.localScale().z), 2.0f);
    return engine::tween::moveY(t, y, 3.0f);
}

} // namespace park::ferriswheel
