#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace park {

// A little puff of dust where a released item comes to rest: once the item mover has let go
// of an item and the item's landing (a slide onto a point, a fall to the floor, a trip home)
// is over, its particle system bursts once at the bottom of the item's picture. It only
// looks: it never touches the item.
class LandingPuff : public engine::Behaviour {
    ENGINE_COMPONENT(LandingPuff, engine::Behaviour)

    // The burst; the particle system on this object when none is set.
    engine::Ref<engine::ParticleSystem> puff;
    // From the bottom centre of the landed item's picture, world units.
    engine::vec2 offset{0.0f, 0.05f};
    // Puffs made so far.
    int puffCount = 0;

    void onUpdate() override;

    // What it needs of its scene, for validate.
    static void contract(const LandingPuff& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("puff", &LandingPuff::puff);
        v("offset", &LandingPuff::offset, engine::ranges::position);
    }

private:
    void burstUnder(engine::SceneObject& item);

    engine::Ref<engine::SceneObject> held_;
    engine::Ref<engine::SceneObject> landing_;
};

} // namespace park
