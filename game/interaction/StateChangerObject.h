#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"

namespace park {

// Steps through a cycle of looks on every tap of its collider: the next sprite, or the next
// animation, of its list. The look before the first tap is the authored one.
class StateChangerObject : public engine::Behaviour {
    ENGINE_COMPONENT(StateChangerObject, engine::Behaviour)

    bool isSpriteBased = false;
    std::vector<std::string> arrayOfSpritesToChangeWith;
    std::vector<std::string> arrayOfAnimatioinClips;
    std::string tappingSound;
    // 0 before the first tap, else 1 + the entry shown now; saved with the scene.
    int touchCount = 0;

    // How many states it cycles through; touchCount never passes it.
    int stateCount() const {
        return static_cast<int>(isSpriteBased ? arrayOfSpritesToChangeWith.size()
                                              : arrayOfAnimatioinClips.size());
    }

    void onStart() override;
    void onPress() override;
    void onRelease() override;

    // What it needs of its scene, for validate.
    static void contract(const StateChangerObject& self, engine::SceneContract& need);

    template <class V>
    static void describe(V& v) {
        using engine::AssetKind;
        v("isSpriteBased", &StateChangerObject::isSpriteBased);
        v("arrayOfSpritesToChangeWith", &StateChangerObject::arrayOfSpritesToChangeWith,
          AssetKind::Sprite);
        v("arrayOfAnimatioinClips", &StateChangerObject::arrayOfAnimatioinClips,
          AssetKind::AnimationClip);
        v("tappingSound", &StateChangerObject::tappingSound, AssetKind::AudioClip);
        v("touchCount", &StateChangerObject::touchCount);
    }

private:
    void takeOwnParts();

    engine::Ref<engine::SpriteRenderer> mySpriteRenderer;
    engine::Ref<engine::Animator> myAnimator;
};

} // namespace park
