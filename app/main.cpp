// parkplay: until the window and the scenes arrive, a short headless world of a few objects
// that shows the runtime at work and prints what ran.
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/register.h"

namespace {

using namespace engine;

class Balloon final : public Behaviour {
    ENGINE_COMPONENT(Balloon, Behaviour)

    float riseSpeed = 0.5f;

    template <class V>
    static void describe(V& v) {
        v("riseSpeed", &Balloon::riseSpeed);
    }

    void onStart() override {
        log::info("\"{}\" starts at y {:.2f}", name(), transform().position().y);
        callLater(&Balloon::pop, 1.0f);
        startRoutine(bob());
    }
    void onUpdate() override { transform().translate(vec3(0, riseSpeed * Time::delta(), 0)); }
    void pop() { log::info("\"{}\" pops at y {:.2f}", name(), transform().position().y); }

    Routine bob() {
        for (int i = 0; i < 2; ++i) {
            co_await wait(0.25f);
            log::info("\"{}\" bobs", name());
        }
    }
};

} // namespace

int main() {
    statics::resetAll();
    park::registerGame();
    World world;
    SceneObject& park = world.createObject("Park");
    SceneObject& red = world.createObject("Red Balloon", &park.transform());
    red.addComponent<Balloon>();
    SceneObject& blue = world.instantiate(red);
    blue.setName("Blue Balloon");
    blue.getComponent<Balloon>()->riseSpeed = 1.0f;
    SceneObject& cart = world.createObject("Cart", &park.transform());
    tween::moveX(cart.transform(), 3.0f, 1.0f).onComplete([&] {
        log::info("\"Cart\" arrives at x {:.2f}", cart.transform().position().x);
    });

    const int frames = 90;
    for (int i = 0; i < frames; ++i)
        world.step(1.0f / 60.0f);
    std::printf("ran %d frames (%.2f s of game time) with %zu objects\n", frames, world.clock().now,
                park.transform().childCount() + size_t{2});
    return 0;
}
