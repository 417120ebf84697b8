/*
 * Plays one animator clip when the splash starts and another when next is called, with CloseSplash
 * revealing the button in between. The animator is looked up once, in onStart, so next has no
 * effect before that.
 */
#include "game/shell/SplashController.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace park {

void SplashController::onCreate() {
    instance = this;
}

void SplashController::onStart() {
    instance = this;
    myAnimator = object().getComponent<engine::Animator>();
    if (engine::Animator* a = myAnimator.get()) a->play(openingAnimation);
}

void SplashController::CloseSplash() {
    if (engine::SceneObject* button = nextbtn.get()) button->setActive(true);
}

void SplashController::next() {
    if (engine::Animator* a = myAnimator.get()) a->play(closingAnimation);
}

void SplashController::contract(const SplashController& self, engine::SceneContract& need) {
    engine::Animator* animator = need.component<engine::Animator>("an animator to play its clips");
    need.set(self.nextbtn, "nextbtn");
    // The clip checks below read the animator's list, so they are skipped without one.
    if (!animator) return;
    // Both clips are states of that animator, or playing them would only log an error.
    for (const std::string* clip : {&self.openingAnimation, &self.closingAnimation}) {
        const auto& clips = animator->clips();
        // An empty name fails first, so a clip left unset is reported as well as a misspelt one.
        need.require(!clip->empty() && std::find(clips.begin(), clips.end(), *clip) != clips.end(),
                     "\"" + *clip + "\" among its animator's clips");
    }
}

} // namespace park
