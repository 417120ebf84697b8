#pragma once

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"

namespace park {

class Interactable;

// Effects that run while its item is held: a tilt, a sprite change (kept after the drop), a
// particle effect and a looping sound. An item taken away while held (disabled, destroyed)
// ends its particles and its loop too.
class InteractableEventHandler : public engine::Behaviour {
    ENGINE_COMPONENT(InteractableEventHandler, engine::Behaviour)

    float rotationAngle = 0.0f; // degrees about z while held
    bool isRotationOn = false;
    std::string mySprite;
    bool isSpriteChangeOn = false;
    engine::Ref<engine::ParticleSystem> grainPS;
    std::string soundToPlay;

    void StartEffect();
    void EndEffect();

    void onStart() override;
    void onEnable() override;
    void onDisable() override;

    static void contract(const InteractableEventHandler& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("rotationAngle", &InteractableEventHandler::rotationAngle);
        v("isRotationOn", &InteractableEventHandler::isRotationOn);
        v("mySprite", &InteractableEventHandler::mySprite, AssetKind::Sprite);
        v("isSpriteChangeOn", &InteractableEventHandler::isSpriteChangeOn);
        v("grainPS", &InteractableEventHandler::grainPS);
        v("soundToPlay", &InteractableEventHandler::soundToPlay, AssetKind::AudioClip);
    }

private:
    // Stops the particles and, if it is still this item's, the loop.
    void silence();

    float initialAngle = 0.0f;
    engine::Ref<Interactable> item_;
    bool held_ = false;
};

} // namespace park
