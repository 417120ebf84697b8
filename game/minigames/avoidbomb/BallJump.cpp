/*
 * Runs the avoid-the-bomb round from popup to fail panel. Creation draws the platform heights and
 * arms the first jump; the start button then lets the per-frame update scroll the camera and judge
 * the ball. A jump spends the static `check`, and a platform's first landing gives it back. A ball
 * that lags or falls has its fail panel scheduled, while a bomb shows the panel directly. The
 * static `Platforms::oneTime` ends the judging once the game is won.
 */
#include "game/minigames/avoidbomb/BallJump.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneContract.h"
#include "game/audio/AudioSounds.h"
#include "game/audio/SoundManager.h"
#include "game/minigames/avoidbomb/Platforms.h"
#include "game/minigames/flow/MiniGameFlow.h"

namespace park {

namespace avoidbomb {

void logLeaving(int sceneNumber) {
    // Replays and traces read where a panel button sends the player.
    engine::log::info("avoid the bomb: the loading screen takes scene number {}", sceneNumber);
}

// Takes null, so callers can pass a failed scene search straight in. The children are picked by
// position alone, so the two buttons must stay first under the canvas.
void hideJumpButtons(engine::SceneObject* canvas) {
    if (!canvas) return;
    engine::Transform& t = canvas->transform();
    for (int k = 0; k < 2 && k < t.childCount(); ++k)
        t.child(k)->object().setActive(false);
}

} // namespace avoidbomb

void BallJump::onCreate() {
    instance = this;
    if (engine::SceneObject* p = popUp.get()) p->setActive(true);
    // `check` is static and may still hold the last round's value, so it is armed again here;
    // without this the first jump could be refused.
    check = true;
    check1_ = true;
    // Every height is drawn, so a track of fewer platforms repeats the same heights.
    std::array<float, kMaxPlatforms> heights{};
    for (float& h : heights)
        h = engine::Random::range(kLowestPlatform, kHighestPlatform);
    // Only the height changes: x keeps its authored place along the track and z is set to 0.
    // Entries past the eighteenth keep their authored height, as no height is drawn for them.
    for (std::size_t i = 0; i < platforms.size() && i < heights.size(); ++i) {
        if (engine::SceneObject* p = platforms[i].get()) {
            const engine::vec3 at = p->transform().position();
            p->transform().setPosition({at.x, heights[i], 0.0f});
        }
    }
}

// Until this sets `startthegame_`, `onUpdate` returns at once, so the camera waits behind the
// popup and no fail can be scheduled.
void BallJump::StartGamePlay() {
    if (engine::SceneObject* p = popUp.get()) p->setActive(false);
    startthegame_ = true;
    for (const auto& button : jumpBtns)
        if (engine::ui::Button* b = button.get()) b->interactable = true;
}

void BallJump::singleJump() {
    jump(singleJumpX, singleJumpY);
}

void BallJump::doubleJump() {
    jump(doubleJumpX, doubleJumpY);
}

void BallJump::jump(float x, float y) {
    if (!check) return;
    // The body is looked up before the sound and before `check` is cleared, so a call without a
    // ball neither plays the clip nor spends the jump.
    engine::SceneObject* b = ball.get();
    engine::RigidBody* body = b ? b->getComponent<engine::RigidBody>() : nullptr;
    if (!body) return; // a blown-up ball has nothing to jump with
    if (AudioSounds* clips = AudioSounds::instance.get()) playEffect(clips->jump);
    check = false;
    // The velocity is replaced, not added to, so a jump starts the same whether the ball was
    // resting, rolling or falling.
    body->setVelocity({x, y});
}

// True from the moment the delayed panel is scheduled, not only once it shows. `onUpdate` relies
// on this to schedule it once, and platforms to refuse landings during the wait.
bool BallJump::failed() const {
    const engine::SceneObject* panel = failPanel.get();
    return (panel && panel->activeSelf()) || isCallPending(&BallJump::showFailPanel);
}

void BallJump::hideJumpButtons() {
    avoidbomb::hideJumpButtons(world().find("Canvas"));
}

void BallJump::onUpdate() {
    if (!startthegame_) return;
    // A won game stays won: the view stops under the celebration, and a ball left behind
    // or rolling off afterwards is no loss.
    if (Platforms::oneTime) return;
    engine::SceneObject* cam = camera.get();
    const engine::SceneObject* panel = failPanel.get();
    const engine::SceneObject* b = ball.get();
    if (check1_ && cam && !(panel && panel->activeSelf())) {
        // The step is added per update and not scaled by time, so the frame rate sets the scroll
        // speed. An open fail panel stops it.
        f_ += difficultyIncrement;
        cam->transform().setPosition({f_, cam->transform().position().y, -10.0f});
        // With the camera at x 30, a ball beyond 31 has its buttons disabled until the view
        // catches up. This is written on every scrolling frame, so it overrides what
        // `StartGamePlay` set.
        const bool ahead = b && b->transform().position().x > f_ + kAhead;
        for (const auto& button : jumpBtns)
            if (engine::ui::Button* jb = button.get()) jb->interactable = !ahead;
    }
    const float camX = cam ? cam->transform().position().x : f_;
    // The ball is "ball" by contract: its own handle, not a search of the scene every frame.
    if (b && b->activeInHierarchy()) {
        const engine::vec3 at = b->transform().position();
        // With the camera at x 30, the ball is lost once it is left of 24.6. The buttons are
        // hidden at once, the panel follows a second later.
        if (at.x < camX - kBehind) {
            hideJumpButtons();
            if (!failed()) callLater(&BallJump::showFailPanel, kFailDelay);
        }
        // A ball both behind and fallen in one frame gets a single panel: the call scheduled just
        // above already makes `failed()` true.
        if (at.y <= kFallenY && !failed()) callLater(&BallJump::showFailPanel, kFailDelay);
    }
    // The scroll ends on the first frame at or past the end position; the two checks above go on
    // running against the resting camera.
    if (camX >= kEndCameraX) check1_ = false;
}

void BallJump::showFailPanel() {
    if (engine::SceneObject* panel = failPanel.get()) panel->setActive(true);
}

void BallJump::failByBomb() {
    engine::Time::setScale(0.0f);
    showFailPanel();
    minigame::reportFail("Mini Game Bomb Fail");
    engine::log::error("Fail intersitial");
}

void BallJump::LoadMain() {
    avoidbomb::logLeaving(minigame::returnSceneNumber());
    minigame::leave(world());
}

void BallJump::Retry() {
    avoidbomb::logLeaving(kRetryScene);
    minigame::retry(kRetryScene, "Mini Game Bomb Again");
}

void BallJump::contract(const BallJump& self, engine::SceneContract& need) {
    need.single<BallJump>();
    need.single<AudioSounds>();
    need.single<SoundManager>();
    if (const engine::SceneObject* b = need.set(self.ball, "ball")) {
        need.component<engine::RigidBody>(*b, "a rigid body to jump with");
        // The bomb's trigger recognises the ball by this name, so a renamed ball would roll
        // through bombs unharmed.
        need.require(b->name() == "ball", "its \"ball\" named \"ball\"");
    }
    need.set(self.camera, "camera");
    need.set(self.popUp, "popUp");
    need.set(self.failPanel, "failPanel");
    need.require(self.platforms.size() <= kMaxPlatforms, "at most 18 \"platforms\"");
    for (const auto& p : self.platforms)
        if (const engine::SceneObject* o = need.set(p, "platforms"))
            need.component<Platforms>(*o, "a platform to land on");
    need.require(!self.jumpBtns.empty(), "its \"jumpBtns\"");
    for (const auto& b : self.jumpBtns)
        need.set(b, "jumpBtns");
    if (const engine::SceneObject* canvas = need.object("Canvas"))
        need.children(*canvas, 2, "the two jump buttons first");
}

} // namespace park
