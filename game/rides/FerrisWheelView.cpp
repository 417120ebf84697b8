#include "game/rides/FerrisWheelView.h"

#include "engine/core/Transform.h"
#include "game/shell/ScreenFader.h"

namespace park::ferriswheel {

engine::SceneObject* wheel(const engine::World& world) {
    return world.find("ferris-wheel");
}

engine::tween::Handle moveWheel(engine::SceneObject& wheel, engine::vec2 scale, float y) {
    engine::Transform& t = wheel.transform();
    engine::tween::scale(t, engine::vec3(scale, t.localScale().z), 2.0f);
    return engine::tween::moveY(t, y, 3.0f);
}

void fade(int direction) {
    if (ScreenFader* fader = ScreenFader::instance.get()) fader->FadingDirection = direction;
}

float fadeSeconds() {
    ScreenFader* fader = ScreenFader::instance.get();
    return fader ? fader->FadingSpeed : 0.0f;
}

void moveCamera(const engine::World& world, engine::vec3 to) {
    if (engine::SceneObject* cam = world.find("Main Camera")) cam->transform().setPosition(to);
}

} // namespace park::ferriswheel
