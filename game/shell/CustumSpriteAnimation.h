#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace park {

// Shows the frames of a UI image one after another: once (staying on the last), in a loop, or
// forward and back again. At most one of the three ways may be set.
class CustumSpriteAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(CustumSpriteAnimation, engine::Behaviour)

    std::vector<std::string> spriteAnimation;
    bool playSingleTime = false;
    bool pingPong = false;
    bool loop = false;
    // Read when it starts and before every frame it shows.
    bool playAnimation = false;
    float spriteSwitchSpeed = 0.5f;

    // Starts the frames again from the first (true) or lets them stop where they are (false).
    void AnimationStatus(bool action);
    // Stops the frames where they are; playAnimation keeps its value.
    void StopCoroutine_Custum();

    void onStart() override;
    void onSettingsApplied() override;

    static void contract(const CustumSpriteAnimation& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("spriteAnimation", &CustumSpriteAnimation::spriteAnimation, AssetKind::Sprite);
        v("playSingleTime", &CustumSpriteAnimation::playSingleTime);
        v("pingPong", &CustumSpriteAnimation::pingPong);
        v("loop", &CustumSpriteAnimation::loop);
        v("playAnimation", &CustumSpriteAnimation::playAnimation);
        v("spriteSwitchSpeed", &CustumSpriteAnimation::spriteSwitchSpeed);
    }

private:
    engine::Routine frames();
    void show(std::size_t frame);

    engine::Ref<engine::ui::Image> myImg;
    engine::RoutineId running_ = 0;
    // The settings once asked for two ways at once (and were cleared): validate reports it.
    bool clashed_ = false;
};

} // namespace park
