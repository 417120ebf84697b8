#include "game/feedback/LandingPuff.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/input/ItemMover.h"
#include "game/interaction/Interactable.h"

namespace park {

void LandingPuff::onUpdate() {
    engine::SceneObject* now = ItemMover::selectedItem.get();
    // Let go of since the last frame: its drop logic has run, its landing may still move it.
    if (held_ && held_.get() != now) landing_ = held_;
    held_ = now;
    if (landing_ && landing_.get() == now) landing_.reset(); // taken again before it landed
    if (!landing_ || engine::tween::isTweening(*landing_)) return;
    engine::Ref<engine::SceneObject> landed = landing_;
    landing_.reset();
    if (landed->activeInHierarchy()) burstUnder(*landed);
}

void LandingPuff::burstUnder(engine::SceneObject& item) {
    if (!puff) puff = getComponent<engine::ParticleSystem>();
    if (!puff) return;
    engine::Bounds box;
    if (auto* it = item.getComponent<Interactable>())
        for (const engine::Renderer* p : it->parts(true)) {
            const engine::Bounds b = p->bounds();
            if (b.empty()) continue;
            box.encapsulate(b.min);
            box.encapsulate(b.max);
        }
    const engine::vec3 at =
        box.empty() ? item.transform().position() : engine::vec3(box.center().x, box.min.y, 0.0f);
    puff->transform().setPosition(at + engine::vec3(offset, 0.0f));
    // A burst that is still emitting would ignore play().
    puff->stop();
    puff->play();
    ++puffCount;
}

void LandingPuff::contract(const LandingPuff& self, engine::SceneContract& need) {
    if (!self.puff) need.component<engine::ParticleSystem>("the puff");
}

} // namespace park
