/*
 * Moves an object through a list of sprite or clip names, one entry per press. isSpriteBased picks
 * both the list and the component that receives the name. touchCount is the index of the next
 * entry while a press is handled; it is raised after use and wrapped only on the following press.
 */
#include "game/interaction/StateChangerObject.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/SoundManager.h"
#include "game/input/TouchClaim.h"

namespace park {

void StateChangerObject::takeOwnParts() {
    mySpriteRenderer = getComponent<engine::SpriteRenderer>();
    myAnimator = getComponent<engine::Animator>();
}

void StateChangerObject::onStart() {
    takeOwnParts();
}

void StateChangerObject::onPress() {
    TouchClaim::claim();
    // A restored scene may replay presses before this object's first frame.
    if (!isStarted()) takeOwnParts();
    playEffect(tappingSound);

    const auto& entries = isSpriteBased ? arrayOfSpritesToChangeWith : arrayOfAnimatioinClips;
    if (entries.empty()) {
        engine::log::error("StateChangerObject on \"{}\": nothing to cycle through",
                           object().path());
        return;
    }
    // With three entries, three presses apply 0, 1 and 2 and leave touchCount at 3; the fourth
    // wraps it to 0. This also catches a saved count that does not fit the list.
    if (touchCount < 0 || touchCount >= static_cast<int>(entries.size())) touchCount = 0;
    const std::string& entry = entries[static_cast<std::size_t>(touchCount)];
    if (isSpriteBased) {
        if (mySpriteRenderer) mySpriteRenderer->setSpriteByName(entry);
    } else if (myAnimator) {
        myAnimator->play(entry);
    }
    // Counted even when the sprite renderer or animator is absent, so the cycle does not depend on
    // them.
    ++touchCount;
}

void StateChangerObject::onRelease() {
    TouchClaim::release();
}

void StateChangerObject::contract(const StateChangerObject& self, engine::SceneContract& need) {
    need.component<engine::Collider>("to be pressed");
    if (self.isSpriteBased)
        need.component<engine::SpriteRenderer>("the pictures it changes");
    else
        need.component<engine::Animator>("the clips it plays");
    need.require(!(self.isSpriteBased ? self.arrayOfSpritesToChangeWith.empty()
                                      : self.arrayOfAnimatioinClips.empty()),
                 "something to cycle through");
}

} // namespace park
