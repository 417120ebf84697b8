/*
 * Steps a UI image through a list of sprites, with one coroutine at a time. AnimationStatus stores
 * the play flag, stops the running routine and starts a new one from the first frame; the routine
 * tests the flag before each frame. running_ holds the routine's id, 0 meaning none.
 */
#include "game/shell/CustumSpriteAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneContract.h"

namespace park {

void CustumSpriteAnimation::onSettingsApplied() {
    // Each set flag counts as 1, so pingPong with loop gives 2 and is refused. Clearing all three
    // leaves a single forward pass.
    if (int(playSingleTime) + int(pingPong) + int(loop) < 2) return;
    engine::log::error("Only One type Canbe Activated");
    playSingleTime = pingPong = loop = false;
    clashed_ = true;
}

void CustumSpriteAnimation::onStart() {
    myImg = getComponent<engine::ui::Image>();
    AnimationStatus(playAnimation);
}

void CustumSpriteAnimation::AnimationStatus(bool action) {
    playAnimation = action;
    StopCoroutine_Custum();
    // On an inactive object nothing starts, even with playAnimation true. With action false the
    // new routine finds its condition false and shows no frame.
    if (object().activeInHierarchy()) running_ = startRoutine(frames());
}

void CustumSpriteAnimation::StopCoroutine_Custum() {
    if (running_ != 0) stopRoutine(running_);
    running_ = 0;
}

void CustumSpriteAnimation::show(std::size_t frame) {
    // The list may have been shortened since the round began.
    if (frame >= spriteAnimation.size()) return;
    if (engine::ui::Image* image = myImg.get()) image->sprite = spriteAnimation[frame];
}

engine::Routine CustumSpriteAnimation::frames() {
    // Without frames a repeating way would go round without ever waiting.
    while (playAnimation && !spriteAnimation.empty()) {
        const std::size_t count = spriteAnimation.size();
        for (std::size_t i = 0; i < count && playAnimation; ++i) {
            show(i);
            co_await engine::wait(spriteSwitchSpeed);
        }
        // With a single frame, count - 1 is 0 and the way back is skipped.
        if (playAnimation && pingPong) {
            // The last frame is shown again at the turn; the first comes with the next round.
            for (std::size_t i = count - 1; i > 0 && playAnimation; --i) {
                co_await engine::wait(spriteSwitchSpeed);
                show(i);
            }
        }
        // playSingleTime is not read here: one pass is what remains when neither repeating flag is
        // set.
        if (!loop && !pingPong) break;
    }
    running_ = 0;
}

void CustumSpriteAnimation::contract(const CustumSpriteAnimation& self,
                                     engine::SceneContract& need) {
    need.component<engine::ui::Image>("a UI image to show its frames");
    need.require(!self.spriteAnimation.empty(), "frames in \"spriteAnimation\"");
    need.require(!self.clashed_,
                 "at most one of \"playSingleTime\", \"pingPong\" and \"loop\" set");
}

} // namespace park
