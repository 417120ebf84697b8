#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/SceneInstance.h"

namespace park {

// The splash's own show: plays its opening clip on the animator beside it, reveals the next
// button when told (an event of the clip or a button) and plays the closing clip on `next`.
class SplashController : public engine::Behaviour, public engine::SceneInstance<SplashController> {
    ENGINE_COMPONENT(SplashController, engine::Behaviour)

    std::string openingAnimation;
    std::string closingAnimation;
    engine::Ref<engine::SceneObject> nextbtn;

    void onCreate() override;
    void onStart() override;

    void CloseSplash();
    void next();

    static void contract(const SplashController& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        v("openingAnimation", &SplashController::openingAnimation,
          engine::AssetKind::AnimationClip);
        v("closingAnimation", &SplashController::closingAnimation,
          engine::AssetKind::AnimationClip);
        v("nextbtn", &SplashController::nextbtn);
    }

private:
    engine::Ref<engine::Animator> myAnimator;
};

} // namespace park
