#pragma once

#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace park {

// An on/off switch worked by tapping its collider: it turns a set of objects on and off, or
// starts and stops particle effects with a running sound.
class SwitcherObject : public engine::Behaviour {
    ENGINE_COMPONENT(SwitcherObject, engine::Behaviour)

    bool isParticleSystemBased = false;
    std::vector<engine::Ref<engine::SceneObject>> arrayOfToTurnOn;
    std::vector<engine::Ref<engine::ParticleSystem>> arrayOfParticleSystems;
    // The effect runs until the next tap; otherwise it plays once per tap.
    bool isParticleLoopBased = true;
    std::string tappingSound;
    // True while off (the next tap turns it on); saved with the scene.
    bool touchCount = true;

    engine::Routine TurnOffSoundAfterTime(float timer);

    void onStart() override;
    void onPress() override;
    void onRelease() override;

    // What it needs of its scene, for validate.
    static void contract(const SwitcherObject& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("isParticleSystemBased", &SwitcherObject::isParticleSystemBased);
        v("arrayOfToTurnOn", &SwitcherObject::arrayOfToTurnOn);
        v("arrayOfParticleSystems", &SwitcherObject::arrayOfParticleSystems);
        v("isParticleLoopBased", &SwitcherObject::isParticleLoopBased);
        v("tappingSound", &SwitcherObject::tappingSound, engine::AssetKind::AudioClip);
        v("touchCount", &SwitcherObject::touchCount);
    }

private:
    void takeSource();
    engine::AudioSource* source();
    void silence();

    engine::Ref<engine::AudioSource> audioSourceObject;
    engine::RoutineId turnOff_ = 0;
};

} // namespace park
