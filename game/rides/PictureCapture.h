#pragma once

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace park {

// The photo spot: a press takes a picture, the frame snapping shut and opening again with a
// flash.
class PictureCapture : public engine::Behaviour {
    ENGINE_COMPONENT(PictureCapture, engine::Behaviour)

    engine::Ref<engine::Transform> picture;
    engine::Ref<engine::ParticleSystem> PS;

    void onPress() override;

    static void contract(const PictureCapture& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("picture", &PictureCapture::picture);
        v("PS", &PictureCapture::PS);
    }

private:
    void flash();
};

} // namespace park
