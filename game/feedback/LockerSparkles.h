#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "game/interaction/LockerObject.h"

namespace park {

// Sparkles when a locker opens: its particle system plays once each time the locker it
// watches goes from closed to open. Closing (the start of every scene included) makes none.
// It only looks: it never opens, closes or locks anything.
class LockerSparkles : public engine::Behaviour {
    ENGINE_COMPONENT(LockerSparkles, engine::Behaviour)

    engine::Ref<LockerObject> locker;
    // The sparkles; the particle system on this object when none is set.
    engine::Ref<engine::ParticleSystem> sparkles;
    // Openings seen so far.
    int openings = 0;

    void onEnable() override;
    void onUpdate() override;

    // What it needs of its scene, for validate.
    static void contract(const LockerSparkles& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("locker", &LockerSparkles::locker);
        v("sparkles", &LockerSparkles::sparkles);
    }

private:
    bool wasOpen_ = false;
    bool seen_ = false;
};

} // namespace park
